#pragma once

#include <memory>

#include "platform/art/PictureTable.h"
#include "ui/art/ArtData.h"

// The pitch's own sprites in the folder "Field": ball and its shadow, coin and dive token
// pickups, stumps whole and broken, a bail, the bat, and the umpire standing, giving out and
// not out. Stumps and umpire share the figures' scale.
class FieldArt {
public:
    static std::shared_ptr<PictureTable> Make(std::shared_ptr<const ArtData> art);
    // The pickups as they stand on the pitch, under "Pickups", where the pitch's pickup objects look
    // for them: edged, the coin with a glint, the token in a ring, facing the camera.
    static std::shared_ptr<PictureTable> MakePickups(std::shared_ptr<const ArtData> art);
};
