#include "scene/StandIns.h"

#include "core/IAndroidBackButton.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Scene.h"
#include "store/AdvertStandIn.h"

namespace {

// The object carrying a stand-in: found by its tag when the real one would have one.
GameObject& Holder(Scene& scene, const char* name, const char* tag) {
    return scene.CreateObject(name, nullptr, tag);
}

template <class Interface, class StandIn>
void AddIfMissing(Scene& scene, const char* name) {
    if (scene.FindComponent<Interface>() == nullptr) Holder(scene, name, "Untagged").AddComponent<StandIn>();
}

}  // namespace

void AssembleStandIns(Scene& scene) {
    AddIfMissing<IAdverts, AdvertStandIn>(scene, "AdvertStandIn");
}
