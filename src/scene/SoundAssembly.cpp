/*
 * Creates the scene's sound controller, loads its data and copies the fade time into the
 * controller's own field.
 */
#include "scene/SoundAssembly.h"

#include "platform/runtime/GameObject.h"
#include "platform/runtime/Scene.h"
#include "scene/SceneAssembly.h"
#include "services/SoundControl.h"

void AssembleSound(Scene& scene, const SceneOptions&) {
    SoundControl* sound = scene.CreateObject("SoundControl").AddComponent<SoundControl>();
    sound->data = SoundData::Load();
    sound->FadeTime = sound->data.FadeTime;
}
