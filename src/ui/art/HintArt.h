#pragma once

#include <memory>

#include "platform/art/PictureTable.h"

struct ArtData;

// The tutorial's hint pictures: what to do, drawn as a player would see it on the field (the runners
// and the crease, the hand that taps or swipes, the glow of a perfect run, the six meter, a prize).
class HintArt {
public:
    static std::shared_ptr<PictureTable> Make(std::shared_ptr<const ArtData> art);
};
