/*
 * Edits the patch list, bumping the version with each change.
 */
#include "platform/render/GroundRenderer.h"

void GroundRenderer::Add(const Patch& patch) {
    patches_.push_back(patch);
    ++version_;
}

void GroundRenderer::Clear() {
    patches_.clear();
    ++version_;
}
