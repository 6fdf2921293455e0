#pragma once

#include <memory>

#include "platform/art/PictureTable.h"
#include "ui/art/ArtData.h"

// The Man of the Match gift's pictures in the folder "Gifts": the wrapped box "giftBox" and the same
// box opened with its coins springing out, "giftBoxOpen".
class GiftArt {
public:
    static std::shared_ptr<PictureTable> Make(std::shared_ptr<const ArtData> art);
};
