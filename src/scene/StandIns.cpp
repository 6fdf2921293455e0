#include "scene/StandIns.h"

#include "platform/runtime/GameObject.h"
#include "platform/runtime/Scene.h"

void StandInCamera::Complete(callback cb) {
    if (cb) Invoke("zoomed", 0, std::move(cb));
}

namespace {

// The object carrying a stand-in: found by its tag when the real one would have one.
GameObject& Holder(Scene& scene, const char* name, const char* tag) {
    return scene.CreateObject(name, nullptr, tag);
}

}  // namespace

void AssembleStandIns(Scene& scene) {
    if (scene.FindComponent<ICamera>() == nullptr) {
        Holder(scene, "StandInCamera", "MainCamera").AddComponent<StandInCamera>();
    }
    if (scene.FindComponent<IGUIControl>() == nullptr)
        Holder(scene, "StandInGUI", "GUI").AddComponent<StandInGUI>();
    if (scene.FindComponent<ISaveObjectiveData>() == nullptr &&
        scene.FindComponent<IObjectiveScript>() == nullptr) {
        Holder(scene, "StandInObjectives", "Untagged").AddComponent<StandInObjectives>();
    }
    if (scene.FindComponent<ISocialControl>() == nullptr) {
        Holder(scene, "StandInSocial", "Untagged").AddComponent<StandInSocial>();
    }
}
