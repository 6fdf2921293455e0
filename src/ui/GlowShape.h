#pragma once

// The crease glow's shapes: each meaning of the glow has its own, besides its colour.
enum class GlowShape { Ring, Dashes, Cross };

// The picture of each shape (the ring is the plain glow's).
constexpr const char* GlowPicture(GlowShape shape) {
    switch (shape) {
        case GlowShape::Dashes:
            return "CreaseGlowDashed";
        case GlowShape::Cross:
            return "CreaseGlowCross";
        case GlowShape::Ring:
            break;
    }
    return "CreaseGlow";
}

// The shape for the glow's colour: red alone is a run short (a cross), red with green a run gone slow
// (dashes), anything else the perfect window (a ring).
constexpr GlowShape GlowShapeFor(float r, float g, float b) {
    if (r > 0.5f && g < 0.5f && b < 0.5f) return GlowShape::Cross;
    if (r > 0.5f && g > 0.5f && b < 0.5f) return GlowShape::Dashes;
    return GlowShape::Ring;
}
