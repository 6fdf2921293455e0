#pragma once

#include <memory>

#include "platform/art/PictureTable.h"
#include "ui/art/ArtData.h"

// The screens' pictures in the folder "UI": buttons and round buttons in five colours with
// their pressed looks, glyphs, plates, meter bars, banners, the coin, dive and six icons, the
// commentator "cheerleader1".."cheerleader3", and the third umpire's replay pictures.
class UiArt {
public:
    static std::shared_ptr<PictureTable> Make(std::shared_ptr<const ArtData> art);
};
