#pragma once

class Scene;
struct SceneOptions;

// The sound controller with its clips, slots and fade time from data/sounds.json. It plays on the
// scene's audio device (scene.services().audio); without one the scene stays silent.
void AssembleSound(Scene& scene, const SceneOptions& options);
