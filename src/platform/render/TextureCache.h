#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/art/PictureSource.h"

struct Picture;
struct SDL_Renderer;
struct SDL_Texture;

// Pictures as textures of one SDL renderer: made on first use, made again when the picture's
// version changes, freed when their folder is unloaded. It is itself a PictureSource standing in
// front of the art, so that code unloading a team sheet through it frees the textures as well.
// Once a picture is a texture the renderer holds its pixels: the art's copy is released.
class TextureCache : public PictureSource {
public:
    TextureCache(SDL_Renderer* renderer, PictureSource* pictures);
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;
    ~TextureCache() override;

    // The texture of a named picture, or nullptr when the art does not know the name (reported once).
    SDL_Texture* Texture(std::string_view name);
    // The texture and its picture together (picture nullptr when unknown).
    SDL_Texture* Texture(std::string_view name, const Picture** picture);
    // The version of a picture that has been drawn, to notice when it changes (a live one); 0 for one
    // never drawn. Paints nothing: a still screen's pictures off the clip stay unpainted.
    uint32_t DrawnVersion(std::string_view name);
    // Frees every texture in a folder and its sub-folders ("" frees all).
    void Free(std::string_view folder);
    int textureCount() const { return static_cast<int>(entries_.size()); }

    const Picture* Find(std::string_view name) override;
    std::vector<std::string> List(std::string_view folder) override;
    void Unload(std::string_view folder) override;
    const Picture* Painted(std::string_view name) override;
    // Queues the picture for PaintWanted.
    void WantSoon(std::string_view name) override;
    // Makes textures of queued pictures for about this long (at least one, when any wait), so
    // that the screens not yet opened are ready when they are.
    void PaintWanted(double seconds);
    size_t wantedCount() const { return wanted_.size() - nextWanted_; }

    // Makes a texture from a picture (straight alpha, blended); nullptr on failure (reported).
    static SDL_Texture* Upload(SDL_Renderer* renderer, const Picture& picture);

private:
    struct Entry {
        SDL_Texture* texture = nullptr;
        const Picture* picture = nullptr;
        uint32_t version = 0;
        int width = 0;
        int height = 0;
    };

    SDL_Renderer* renderer_;
    PictureSource* pictures_;
    std::map<std::string, Entry, std::less<>> entries_;
    std::set<std::string, std::less<>> reportedMissing_;
    std::vector<std::string> wanted_;
    size_t nextWanted_ = 0;
};
