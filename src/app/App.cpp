#include "app/App.h"

#include <cstdio>

#include "platform/runtime/Scene.h"

int RunApp(int, char**) {
    Scene scene(1);
    for (int i = 0; i < 600; ++i) scene.Step(1.0f / FRAME_RATE);
    std::printf("{\"frames\":%lld}\n", static_cast<long long>(scene.time().frameCount));
    return 0;
}
