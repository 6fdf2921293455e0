#pragma once

#include "scene/SceneAssembly.h"

class Scene;

// Sharing: the share panel's pulse, the two-second screenshot preview, the clip's bar and preview,
// and the notice that says where a shared picture went.
void AssembleSharing(Scene& scene, const SceneOptions& options);
