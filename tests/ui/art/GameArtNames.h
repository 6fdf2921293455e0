#pragma once

#include <string>
#include <vector>

// Names the game asks the art for, read from the same data files the game reads.
struct GameArtNames {
    // Every sprite named by an animation clip of data/animations.json, first seen first.
    static std::vector<std::string> ClipSprites();
    // The standing poses the figures set by name, besides their clips.
    static std::vector<std::string> PoseSprites();
    // Each side's sheet, store name and short name, from data/teams.json in TeamID order.
    struct Side {
        int id;
        std::string sheet, storeName, shortName;
    };
    static std::vector<Side> Sides();
};
