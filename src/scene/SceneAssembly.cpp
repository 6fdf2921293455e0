#include "scene/SceneAssembly.h"

#include "platform/runtime/Scene.h"
#include "scene/FieldAssembly.h"
#include "scene/MatchFlowAssembly.h"
#include "scene/ScreensAssembly.h"

void AssembleScene(Scene& scene, const SceneOptions& options) {
    AssembleField(scene, options);
    AssembleMatchFlow(scene, options);
    AssembleScreens(scene, options);
    scene.Begin();
}
