/*
 * Compares the part lists of two frames position by position and gathers the areas of the changed
 * parts into a few separate rectangles. Add builds a list in drawing order; ChangedAreas walks two
 * of them and hands each changed area to Include, which merges as it goes.
 */
#include "platform/ui/DrawnParts.h"

#include <algorithm>

namespace {
bool Empty(const ScreenRect& r) {
    return r.width <= 0 || r.height <= 0;
}

// Edges that only touch count too: spans 0 to 10 and 10 to 20 become one area.
bool Overlap(const ScreenRect& a, const ScreenRect& b) {
    return a.x <= b.right() && b.x <= a.right() && a.y <= b.top() && b.y <= a.top();
}

ScreenRect Union(const ScreenRect& a, const ScreenRect& b) {
    const float x = std::min(a.x, b.x);
    const float y = std::min(a.y, b.y);
    return {x, y, std::max(a.right(), b.right()) - x, std::max(a.top(), b.top()) - y};
}

// Into the areas, made one with every area it overlaps; false when there is no room left.
bool Include(DrawnParts::Areas& areas, ScreenRect r) {
    if (Empty(r)) return true;
    // A grown area may now overlap others: merged until none does.
    for (int i = 0; i < areas.count;) {
        if (Overlap(areas.rects[i], r)) {
            r = Union(r, areas.rects[i]);
            // The last area fills the gap, and the scan restarts because the grown r may now reach
            // areas already passed. Each merge removes one, so this ends.
            areas.rects[i] = areas.rects[--areas.count];
            i = 0;
        } else {
            ++i;
        }
    }
    // Checked after merging, so a full list still takes an area that overlaps one of its four.
    if (areas.count == DrawnParts::Areas::MOST) return false;
    areas.rects[areas.count++] = r;
    return true;
}
}  // namespace

void DrawnParts::Add(uint64_t id, uint64_t fingerprint, const ScreenRect* confinedTo) {
    Part p{id, fingerprint, confinedTo != nullptr, {}};
    if (confinedTo != nullptr) p.area = *confinedTo;
    parts_.push_back(p);
}

bool DrawnParts::ChangedAreas(const DrawnParts& before, Areas& areas) const {
    areas.count = 0;
    if (parts_.size() != before.parts_.size()) return false;
    for (size_t i = 0; i < parts_.size(); ++i) {
        const Part& now = parts_[i];
        const Part& then = before.parts_[i];
        if (now.id != then.id) return false;
        if (now.fingerprint == then.fingerprint && now.confined == then.confined && now.area == then.area)
            continue;
        if (!now.confined || !then.confined) return false;
        // Both places count: the old one to be cleared of what was there, the new one to show what
        // is there now.
        if (!Include(areas, now.area) || !Include(areas, then.area)) return false;
    }
    return true;
}
