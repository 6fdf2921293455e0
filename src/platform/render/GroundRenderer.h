#pragma once

#include <cstdint>
#include <vector>

#include "platform/runtime/Color.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/Vector2.h"

// Coloured shapes on and around the ground plane (y = 0 in the object's frame, positions in x and z),
// drawn in order before anything standing on them, as perspective geometry.
class GroundRenderer : public Component {
public:
    struct Patch {
        enum class Shape {
            // A rectangle: centre, half extents (x, z).
            Rect,
            // A disc: centre, radius in size.x.
            Disc,
            // A ring: centre, inner radius size.x, outer radius size.y.
            Ring,
            // A disc in bands across z of width bandWidth, alternating color and altColor.
            StripedDisc,
            // A sloped ring rising from radius size.x at the ground to radius size.y at height, in tiers
            // bandWidth deep alternating color and altColor (terraces round a ground).
            Stand,
            // An upright band round the centre at radius size.x, height tall, in pieces bandWidth long
            // alternating color and altColor (boards along a boundary).
            Wall,
        };
        Shape shape = Shape::Rect;
        Vector2 center{};
        Vector2 size{1, 1};
        Color color = Color::White();
        Color altColor = Color::White();
        float bandWidth = 1.0f;
        float height = 0.0f;
        // Raised a hair above the patches before it, so coplanar shapes never fight.
        float lift = 0.0f;
    };

    // Adds a shape drawn over those already there.
    void Add(const Patch& patch);
    void Clear();
    const std::vector<Patch>& patches() const { return patches_; }
    // Bumped with every change, so the drawing code rebuilds its triangles only then.
    uint32_t version() const { return version_; }

    // Pieces of a circle's edge; more look rounder up close.
    int circleSegments = 96;
    bool visible = true;

private:
    std::vector<Patch> patches_;
    uint32_t version_ = 1;
};
