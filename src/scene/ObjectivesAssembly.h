#pragma once

#include "scene/SceneAssembly.h"

class Scene;

// The objectives: their controllers (catalogue, counters, timer, notifications) on one object, the
// objective screen opened by the level screen's objective button, the pause panel's objective rows,
// the six-meter and overthrow reward screens, the pointing finger, and the built-in player's hand on
// them when autoplay is on. Laid out from data/objective_screens.json; the catalogue comes from
// data/objectives.json.
void AssembleObjectives(Scene& scene, const SceneOptions& options);
