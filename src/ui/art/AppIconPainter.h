#pragma once

#include "platform/art/Canvas.h"
#include "ui/art/ArtData.h"

// The game's icon for launchers and package managers: stumps, a bat and a ball on a green tile,
// drawn with the game's own pieces and colours at any size.
void PaintAppIcon(const Canvas& canvas, const ArtData& art);
