#pragma once

#include "platform/runtime/Component.h"
#include "platform/runtime/Transform.h"

class Scene;

// Do-nothing stand-ins for the collaborators whose own pieces are still to come. Each is added to
// the scene only when no real one is there; each later piece deletes its own stand-in here.

// The hint overlay: none yet, but its pause goes to the pause screen.
// Adds a stand-in for every collaborator the scene does not have yet; call after every other
// assembly and before the scene begins.
void AssembleStandIns(Scene& scene);
