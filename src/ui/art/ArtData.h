#pragma once

#include <string>
#include <utility>
#include <vector>

#include "ui/art/FigurePose.h"
#include "ui/art/FigureStyle.h"
#include "ui/art/FurnitureStyle.h"
#include "ui/art/PickupStyle.h"

// The drawing data of data/art.json: styles and every frame of a team sheet with its pose.
struct ArtData {
    FigureStyle figure;
    FurnitureStyle ui;
    PickupStyle pickups;
    // In sheet order; the names are the sprite names the animation clips use.
    std::vector<std::pair<std::string, FigurePose>> frames;

    // Reads data/art.json; anything missing keeps the built-in value (reported).
    static ArtData Load();
    // The pose of a frame, nullptr for a name not in the sheet.
    const FigurePose* PoseOf(const std::string& name) const;
};
