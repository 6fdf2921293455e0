#pragma once

#include "platform/runtime/Component.h"
#include "platform/runtime/Transform.h"

class Scene;

// Do-nothing stand-ins for collaborators a scene may be built without. Each is added only when no
// real one is there: today only the adverts, which a scene without the advert card still asks for.

// Adds a stand-in for every such collaborator the scene does not have; call after every other
// assembly and before the scene begins.
void AssembleStandIns(Scene& scene);
