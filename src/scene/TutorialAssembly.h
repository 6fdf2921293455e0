#pragma once

class Scene;
struct SceneOptions;

// The tutorial's hint overlay over every screen, with its hint cards, tap button, icons and the
// tutorial controller's scene values, from data/tutorial.json; and the built-in player's hand for
// the hints when autoplay is on.
void AssembleTutorial(Scene& scene, const SceneOptions& options);
