#pragma once

#include <cstdint>
#include <vector>

#include "platform/ui/ScreenRect.h"

// What each element of an interface drew in a frame, one fingerprint each, in drawing order, with
// the screen area its drawing is confined to (the rectangle of the nearest element clipping its
// children) or none. Two frames' lists tell where they differ: a ticker scrolling in its strip
// changes that strip alone, and only the strip need be drawn again.
class DrawnParts {
public:
    // A few separate areas (a ticker at the foot of the screen, a bobbing trophy at its head): drawn
    // one by one, they cost less than the one area holding both.
    struct Areas {
        static constexpr int MOST = 4;
        int count = 0;
        ScreenRect rects[MOST];
    };

    void Clear() { parts_.clear(); }
    // confinedTo nullptr: the element may draw anywhere.
    void Add(uint64_t id, uint64_t fingerprint, const ScreenRect* confinedTo);

    // The screen areas (bottom-left origin) holding every change from `before` to this list, those
    // that overlap made one; false when there are none to give: the lists differ in their elements
    // or order, a change may show anywhere, or the changes lie in more places than Areas holds.
    // Equal lists give true and no area.
    bool ChangedAreas(const DrawnParts& before, Areas& areas) const;
    bool empty() const { return parts_.empty(); }
    void Swap(DrawnParts& other) { parts_.swap(other.parts_); }

private:
    struct Part {
        uint64_t id = 0;
        uint64_t fingerprint = 0;
        bool confined = false;
        ScreenRect area;
    };
    std::vector<Part> parts_;
};
