#include "platform/render/PngFile.h"

#include <SDL.h>
#include <SDL_image.h>

#include "platform/art/Picture.h"
#include "platform/runtime/WholeFile.h"

namespace {

// An SDL stream that appends what is written to a string.
size_t Append(SDL_RWops* stream, const void* data, size_t size, size_t count) {
    auto* bytes = static_cast<std::string*>(stream->hidden.unknown.data1);
    bytes->append(static_cast<const char*>(data), size * count);
    return count;
}

Sint64 Tell(SDL_RWops* stream, Sint64 offset, int whence) {
    if (offset != 0 || whence != RW_SEEK_CUR) return -1;
    return static_cast<Sint64>(static_cast<std::string*>(stream->hidden.unknown.data1)->size());
}

int Close(SDL_RWops* stream) {
    SDL_FreeRW(stream);
    return 0;
}

// The picture encoded as a PNG; false with the reason when it cannot be.
bool Encode(const Picture& picture, std::string& bytes, std::string& error) {
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint32_t*>(picture.pixels.data()), picture.width,
                                           picture.height, 32, picture.width * 4, SDL_PIXELFORMAT_ARGB8888);
    SDL_RWops* stream = surface != nullptr ? SDL_AllocRW() : nullptr;
    if (stream == nullptr) {
        error = SDL_GetError();
        if (surface != nullptr) SDL_FreeSurface(surface);
        return false;
    }
    stream->type = SDL_RWOPS_UNKNOWN;
    stream->hidden.unknown.data1 = &bytes;
    stream->write = Append;
    stream->seek = Tell;
    stream->close = Close;
    // A picture too large for the encoder (16384 pixels square) comes back as done with no bytes.
    const bool saved = IMG_SavePNG_RW(surface, stream, 1) == 0;
    const bool ok = saved && !bytes.empty();
    if (!ok) error = saved ? "too large to encode" : IMG_GetError();
    SDL_FreeSurface(surface);
    return ok;
}

}  // namespace

std::string PngFile::Write(const Picture& picture, const std::filesystem::path& path) {
    if (picture.width <= 0 || picture.height <= 0 ||
        picture.pixels.size() < static_cast<size_t>(picture.width) * static_cast<size_t>(picture.height)) {
        return "no picture";
    }
    std::string bytes;
    std::string error;
    if (!Encode(picture, bytes, error)) return error.empty() ? "cannot be encoded" : error;
    return WholeFile::Write(path, bytes);
}
