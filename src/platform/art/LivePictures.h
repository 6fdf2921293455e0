#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/art/Picture.h"
#include "platform/art/PictureSource.h"

// Pictures the game makes while it runs (a copy of the screen), found by name in front of the art.
class LivePictures : public PictureSource {
public:
    explicit LivePictures(PictureSource* art) : art_(art) {}

    // The picture kept under this name, made empty on first use; bump its version after changing it.
    Picture& Slot(const std::string& name);

    const Picture* Find(std::string_view name) override;
    std::vector<std::string> List(std::string_view folder) override;
    void Unload(std::string_view folder) override;
    // The art's pictures only: a live one is the game's to change.
    void Release(std::string_view name) override;
    const Picture* Painted(std::string_view name) override;

private:
    PictureSource* art_;
    // Held by pointer so that a picture stays where it is while others are added.
    std::map<std::string, std::unique_ptr<Picture>, std::less<>> live_;
};
