#pragma once

#include <string>
#include <string_view>
#include <vector>

struct Picture;

// Pictures by name ("Teams/sheetIN1/Batsman_Front", "storeDive_x2", ...), made on first use.
class PictureSource {
public:
    virtual ~PictureSource() = default;
    // nullptr for a name the art does not know.
    virtual const Picture* Find(std::string_view name) = 0;
    // The names of every picture under a folder prefix ("Teams/sheetIN1"), in clip order.
    virtual std::vector<std::string> List(std::string_view folder) = 0;
    // Frees the pictures under a folder; they are made again when next asked for.
    virtual void Unload(std::string_view folder) = 0;
    // The caller now keeps a copy of the picture's pixels of its own (a texture): the pixels may be
    // freed, its size and pivot kept. Painted gives them back.
    virtual void Release(std::string_view name) { (void)name; }
    // The picture with its pixels, painted again if Release freed them; nullptr as for Find.
    virtual const Picture* Painted(std::string_view name) { return Find(name); }
    // A picture likely to be wanted soon (the cards of a screen not yet opened): a source that can
    // paints it ahead, a little at a time, so that the first opening does not wait on it.
    virtual void WantSoon(std::string_view name) { (void)name; }
};
