#pragma once

class Scene;

// Sharing: the share panel's pulse, the two-second screenshot preview and the notice that says where a
// shared picture went.
void AssembleSharing(Scene& scene);
