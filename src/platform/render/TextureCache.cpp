/*
 * Keeps one texture for each picture name, made on the first request and compared with its picture
 * on later ones, so changed pixels reach the screen without the caller asking. WantSoon queues
 * names and PaintWanted takes them through the same lookup ahead of their first draw, a little at
 * a time. The cache owns its textures: freeing a folder, or a lookup that finds the picture gone
 * or resized, destroys them, so callers should ask by name again and not hold on to a pointer.
 */
#include "platform/render/TextureCache.h"

#include <cstdio>

#include <SDL.h>

#include "platform/art/Picture.h"

namespace {
// "Teams/sheetIN1" holds "Teams/sheetIN1/Batsman_Front" but not "Teams/sheetIN10/...".
bool InFolder(std::string_view name, std::string_view folder) {
    if (folder.empty()) return true;
    if (name.size() < folder.size() || name.compare(0, folder.size(), folder) != 0) return false;
    return name.size() == folder.size() || folder.back() == '/' || name[folder.size()] == '/';
}
}  // namespace

TextureCache::TextureCache(SDL_Renderer* renderer, PictureSource* pictures)
    : renderer_(renderer), pictures_(pictures) {}

TextureCache::~TextureCache() {
    // The empty folder matches every name. The renderer must still exist here, since SDL destroys
    // a renderer's textures along with it.
    Free("");
}

SDL_Texture* TextureCache::Upload(SDL_Renderer* renderer, const Picture& picture) {
    if (renderer == nullptr || picture.width <= 0 || picture.height <= 0) return nullptr;
    // SDL_UpdateTexture reads width * height pixels whatever the vector holds, so a short one
    // would be read past its end.
    if (picture.pixels.size() < static_cast<size_t>(picture.width) * static_cast<size_t>(picture.height)) {
        std::fprintf(stderr, "zintara: a %dx%d picture has too few pixels; not drawn\n", picture.width,
                     picture.height);
        return nullptr;
    }
    SDL_Texture* t = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                       picture.width, picture.height);
    if (t == nullptr) {
        std::fprintf(stderr, "zintara: cannot make a %dx%d texture: %s\n", picture.width, picture.height,
                     SDL_GetError());
        return nullptr;
    }
    SDL_UpdateTexture(t, nullptr, picture.pixels.data(), picture.width * 4);
    // An opaque picture is copied, not blended: on the software renderer that is several times cheaper.
    SDL_SetTextureBlendMode(t, picture.opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    return t;
}

SDL_Texture* TextureCache::Texture(std::string_view name) {
    return Texture(name, nullptr);
}

SDL_Texture* TextureCache::Texture(std::string_view name, const Picture** picture) {
    // Cleared first, so an early return leaves the caller no old pointer.
    if (picture != nullptr) *picture = nullptr;
    if (pictures_ == nullptr || name.empty()) return nullptr;
    const Picture* p = pictures_->Find(name);
    auto it = entries_.find(name);
    if (p == nullptr) {
        if (it != entries_.end()) {
            // The picture is gone from the source, so its texture goes too; if the name comes
            // back, it starts with a new entry.
            if (it->second.texture != nullptr) SDL_DestroyTexture(it->second.texture);
            entries_.erase(it);
        }
        if (reportedMissing_.find(name) == reportedMissing_.end()) {
            reportedMissing_.emplace(name);
            std::fprintf(stderr, "zintara: no picture named \"%.*s\"\n", static_cast<int>(name.size()),
                         name.data());
        }
        return nullptr;
    }
    if (picture != nullptr) *picture = p;
    if (it == entries_.end()) it = entries_.emplace(std::string(name), Entry{}).first;
    Entry& e = it->second;
    const bool stale = e.texture == nullptr || e.picture != p || e.version != p->version ||
                       e.width != p->width || e.height != p->height;
    // A picture that changes every frame (a clip's preview) keeps its texture: new pixels of the same
    // size are copied into it, without a texture made and freed on the frame.
    if (stale && e.texture != nullptr && e.picture == p && e.width == p->width && e.height == p->height &&
        !p->pixels.empty() &&
        p->pixels.size() >= static_cast<size_t>(p->width) * static_cast<size_t>(p->height)) {
        SDL_UpdateTexture(e.texture, nullptr, p->pixels.data(), p->width * 4);
        SDL_SetTextureBlendMode(e.texture, p->opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        pictures_->Release(name);
        e.version = p->version;
        return e.texture;
    }
    if (stale) {
        if (e.texture != nullptr) SDL_DestroyTexture(e.texture);
        e.texture = nullptr;
        // A found picture may hold no pixels yet, so they are asked for only when a texture has to
        // be made. If that fails, the entry stays without a texture, counts as stale and is tried
        // again on the next request.
        if (p->pixels.empty()) p = pictures_->Painted(name);
        if (p == nullptr) return nullptr;
        e.texture = Upload(renderer_, *p);
        // Released only once the pixels are in a texture; after a failed upload the picture is not
        // released.
        if (e.texture != nullptr) pictures_->Release(name);
        e.picture = p;
        e.version = p->version;
        e.width = p->width;
        e.height = p->height;
    }
    return e.texture;
}

uint32_t TextureCache::DrawnVersion(std::string_view name) {
    if (pictures_ == nullptr || entries_.find(name) == entries_.end()) return 0;
    // Drawn once, it is painted or released: finding it again paints nothing.
    const Picture* p = pictures_->Find(name);
    return p != nullptr ? p->version : 0;
}

void TextureCache::Free(std::string_view folder) {
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (InFolder(it->first, folder)) {
            if (it->second.texture != nullptr) SDL_DestroyTexture(it->second.texture);
            // erase returns the next entry, so the iterator advances only in the other branch.
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

const Picture* TextureCache::Find(std::string_view name) {
    return pictures_ != nullptr ? pictures_->Find(name) : nullptr;
}

std::vector<std::string> TextureCache::List(std::string_view folder) {
    return pictures_ != nullptr ? pictures_->List(folder) : std::vector<std::string>{};
}

const Picture* TextureCache::Painted(std::string_view name) {
    return pictures_ != nullptr ? pictures_->Painted(name) : nullptr;
}

void TextureCache::WantSoon(std::string_view name) {
    // The same name can be queued twice before it is painted; PaintWanted skips it the second time
    // if it has an entry by then.
    if (!name.empty() && entries_.find(name) == entries_.end()) wanted_.emplace_back(name);
}

void TextureCache::PaintWanted(double seconds) {
    if (nextWanted_ >= wanted_.size()) return;
    const uint64_t start = SDL_GetPerformanceCounter();
    const auto budget = static_cast<uint64_t>(seconds * static_cast<double>(SDL_GetPerformanceFrequency()));
    // The time is checked after each picture, so even a budget of 0 gets one done per call, and
    // one slow picture can overrun it.
    do {
        const std::string& name = wanted_[nextWanted_++];
        if (entries_.find(name) == entries_.end()) Texture(name);
    } while (nextWanted_ < wanted_.size() && SDL_GetPerformanceCounter() - start < budget);
    if (nextWanted_ >= wanted_.size()) {
        // Swapping with an empty vector gives the memory back, which clear() would not. Until then
        // finished names stay in place and nextWanted_ marks the first one still to do.
        std::vector<std::string>().swap(wanted_);
        nextWanted_ = 0;
    }
}

void TextureCache::Unload(std::string_view folder) {
    // Entries hold pointers to the source's pictures, so they are dropped before the source
    // unloads.
    Free(folder);
    if (pictures_ != nullptr) pictures_->Unload(folder);
}
