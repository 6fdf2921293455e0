#pragma once

class Transform;

// The narrow window in the middle of the screen that decides which item of a store strip is the
// centred one: an item counts when its screen x lies strictly inside (minX, maxX).
struct CentreWindow {
    float minX = 0;
    float maxX = 0;

    // The window of half width deltaX around the middle of a screen this wide.
    static CentreWindow AroundMiddle(float screenWidth, float deltaX);
    bool Holds(const Transform& item) const;
    // The item to centre now: nullptr while the current one is still inside the window, and when no
    // item is inside it (the strip lies between two items), so that the centred item stays.
    Transform* NewCentre(const Transform& content, const Transform* current) const;
};
