#pragma once

#include "scene/SceneAssembly.h"

class Scene;

// The local advert service's card, drawn over every other screen (call it after every other screen),
// and the service's setting: with "videosReady" false in data/menu.json, or --no-adverts, no advert is
// ever ready.
void AssembleAdvertCard(Scene& scene, const SceneOptions& options);
