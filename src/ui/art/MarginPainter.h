#pragma once

#include <memory>
#include <vector>

#include "platform/art/Picture.h"
#include "platform/runtime/Color.h"

class PictureTable;

// The stands the window shows beside the portrait game when it is wider than it (or above and below
// when taller): one tile of terraces and crowd, seen through a dark veil so that the game stays what
// the eye goes to, painted from data/margins.json.
class MarginPainter {
public:
    struct Style {
        int tileWidth = 120;
        int tileHeight = 96;
        int rowHeight = 16;
        Color concrete{0.17f, 0.21f, 0.31f, 1};
        Color step{0.36f, 0.39f, 0.47f, 1};
        Color stepAlt{0.44f, 0.47f, 0.56f, 1};
        Color edge{0.54f, 0.58f, 0.66f, 1};
        std::vector<Color> crowd{{0.61f, 0.29f, 0.27f, 1}};
        std::vector<Color> heads{{0.78f, 0.54f, 0.35f, 1}};
        float seatsTaken = 0.8f;
        float seatWidth = 12;
        Color veil{0.05f, 0.09f, 0.15f, 0.69f};

        // Reads data/margins.json; anything missing keeps the built-in value (reported).
        static Style Load();
    };

    explicit MarginPainter(Style style) : style_(std::move(style)) {}
    // The tile, repeating seamlessly across and down.
    Picture Stands() const;
    // The table of the margins' pictures ("Margin_Stands").
    static std::shared_ptr<PictureTable> Make();

private:
    Style style_;
};
