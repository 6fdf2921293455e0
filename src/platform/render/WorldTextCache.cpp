/*
 * Keeps one rendered texture per text object, renders it again when its string or boldness
 * changes, and destroys those long undrawn.
 */
#include "platform/render/WorldTextCache.h"

#include "platform/render/TextMesh.h"

namespace {

// A 3D text not drawn for this many frames gives its texture back.
constexpr int64_t TEXT_KEEP_FRAMES = 120;

}  // namespace

WorldTextCache::~WorldTextCache() {
    for (auto& [mesh, entry] : texts_) {
        if (entry.texture != nullptr) SDL_DestroyTexture(entry.texture);
    }
}

SDL_Texture* WorldTextCache::Texture(const TextMesh& t, int* width, int* height) {
    // The address is only a key that Sweep never reads through, so an entry can outlive its mesh.
    Entry& e = texts_[&t];
    // A null texture is tried again on the next call.
    if (e.texture == nullptr || e.text != t.text || e.bold != t.bold) {
        if (e.texture != nullptr) SDL_DestroyTexture(e.texture);
        e.text = t.text;
        e.bold = t.bold;
        e.texture = text_.Render(renderer_, t.text, t.bold, &e.width, &e.height);
    }
    e.lastFrame = frame_;
    *width = e.width;
    *height = e.height;
    return e.texture;
}

void WorldTextCache::EndFrame() {
    if (frame_ % TEXT_KEEP_FRAMES == 0) Sweep();
}

void WorldTextCache::Sweep() {
    for (auto it = texts_.begin(); it != texts_.end();) {
        // In the sweep at frame 240, an entry last drawn at 119 goes, while one from 120 stays.
        if (frame_ - it->second.lastFrame > TEXT_KEEP_FRAMES) {
            if (it->second.texture != nullptr) SDL_DestroyTexture(it->second.texture);
            it = texts_.erase(it);
        } else {
            ++it;
        }
    }
}
