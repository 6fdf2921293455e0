/*
 * Turns a ground's patches into one indexed triangle list in world space. Update is the way in:
 * unless the mesh already fits the ground, Build empties the lists, hands each patch to the Add
 * method for its shape, merges the triangles into runs by opacity and boxes the points for
 * culling. The Add methods work in the ground's own frame and store each corner through Point,
 * which transforms it. Patch order is kept from start to end, because later patches are drawn over
 * earlier ones.
 */
#include "platform/render/GroundMesh.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/runtime/Transform.h"

namespace {

constexpr float TWO_PI = 2.0f * std::numbers::pi_v<float>;
// Slices of each mowing band along z, so the band's round ends follow the circle.
constexpr int BAND_SLICES = 6;

float Angle(int i, int pieces) {
    return TWO_PI * static_cast<float>(i) / static_cast<float>(pieces);
}

}  // namespace

// The mesh is recognised by the ground's address, version and position. When all three match, the
// call returns at once and cellSize is not looked at; the points keep the size they were cut with.
void GroundMesh::Update(const GroundRenderer& ground, float cellSize) {
    if (built_ == &ground && builtVersion_ == ground.version() &&
        builtPosition_ == ground.transform().position())
        return;
    cell_ = cellSize;
    Build(ground);
}

void GroundMesh::Build(const GroundRenderer& ground) {
    points_.clear();
    colors_.clear();
    triangles_.clear();
    runs_.clear();
    // Point reads the transform through this pointer, so the Add methods work only between here
    // and the end of Build, where it is cleared again.
    ground_ = &ground;
    segments_ = std::max(8, ground.circleSegments);
    for (const GroundRenderer::Patch& p : ground.patches()) {
        const int firstIndex = static_cast<int>(triangles_.size());
        // Shapes with a second colour also test altColor below, as one see-through band makes the
        // whole patch need blending. The other shapes never draw altColor, so it does not count
        // for them.
        bool opaque = p.color.a >= 1.0f;
        switch (p.shape) {
            case GroundRenderer::Patch::Shape::Rect:
                AddRect(p);
                break;
            case GroundRenderer::Patch::Shape::Disc:
                AddRing(p.center.x, p.center.y, 0, p.size.x, p.lift, p.color);
                break;
            case GroundRenderer::Patch::Shape::Ring:
                AddRing(p.center.x, p.center.y, p.size.x, p.size.y, p.lift, p.color);
                break;
            case GroundRenderer::Patch::Shape::Stand:
                opaque = opaque && p.altColor.a >= 1.0f;
                AddStand(p);
                break;
            case GroundRenderer::Patch::Shape::Wall:
                opaque = opaque && p.altColor.a >= 1.0f;
                AddWall(p);
                break;
            case GroundRenderer::Patch::Shape::StripedDisc:
                opaque = opaque && p.altColor.a >= 1.0f;
                AddStripedDisc(p);
                break;
        }
        // Neighbouring patches of equal opacity share a run: opaque, opaque, blended, opaque gives
        // three runs. Patches further apart are not joined, as that would change the drawing
        // order. firstIndex counts entries of triangles_, not points.
        const int count = static_cast<int>(triangles_.size()) - firstIndex;
        if (!runs_.empty() && runs_.back().opaque == opaque) {
            runs_.back().count += count;
        } else {
            runs_.push_back({firstIndex, count, opaque});
        }
    }
    // Chunks follow the order of points_ and ignore patch borders: 130 points give boxes over 64,
    // 64 and 2. Point i therefore belongs to box i / CHUNK.
    chunks_.clear();
    for (size_t i = 0; i < points_.size(); i += CHUNK) {
        Box box{points_[i], points_[i]};
        for (size_t j = i + 1; j < std::min(points_.size(), i + CHUNK); ++j) {
            const Vector3& q = points_[j];
            box.min = {std::min(box.min.x, q.x), std::min(box.min.y, q.y), std::min(box.min.z, q.z)};
            box.max = {std::max(box.max.x, q.x), std::max(box.max.y, q.y), std::max(box.max.z, q.z)};
        }
        chunks_.push_back(box);
    }
    built_ = &ground;
    builtVersion_ = ground.version();
    builtPosition_ = ground.transform().position();
    ground_ = nullptr;
}

// Takes z before y, since shapes are laid out in x and z and y is only their height. Points and
// colours are pushed together so that one index serves both lists.
int GroundMesh::Point(float x, float z, float y, Color c) {
    points_.push_back(ground_->transform().TransformPoint({x, y, z}));
    colors_.push_back(c);
    return static_cast<int>(points_.size()) - 1;
}

int GroundMesh::Polar(float cx, float cz, float radius, float angle, float y, Color c) {
    return Point(cx + radius * std::cos(angle), cz + radius * std::sin(angle), y, c);
}

// The corners must run in order round the piece: it is cut along a to c, and another order would
// make the halves overlap.
void GroundMesh::Quad(int a, int b, int c, int d) {
    triangles_.insert(triangles_.end(), {a, b, c, a, c, d});
}

void GroundMesh::AddRect(const GroundRenderer::Patch& p) {
    const float x0 = p.center.x - p.size.x;
    const float z0 = p.center.y - p.size.y;
    const float x1 = p.center.x + p.size.x;
    const float z1 = p.center.y + p.size.y;
    const float y = p.lift;
    // Cells are shrunk to fit instead of leaving a narrow remainder: 10 across with cells of 4
    // gives 3 cells of 3.33. A rectangle of no width still gets one cell, which avoids dividing by
    // zero.
    const int nx = std::max(1, static_cast<int>(std::ceil((x1 - x0) / cell_)));
    const int nz = std::max(1, static_cast<int>(std::ceil((z1 - z0) / cell_)));
    for (int j = 0; j < nz; ++j) {
        for (int i = 0; i < nx; ++i) {
            const float ax = x0 + (x1 - x0) * static_cast<float>(i) / static_cast<float>(nx);
            const float bx = x0 + (x1 - x0) * static_cast<float>(i + 1) / static_cast<float>(nx);
            const float az = z0 + (z1 - z0) * static_cast<float>(j) / static_cast<float>(nz);
            const float bz = z0 + (z1 - z0) * static_cast<float>(j + 1) / static_cast<float>(nz);
            // C++ leaves the order in which these arguments are evaluated open, so the four points
            // may be stored in any order. Each index still names its own corner.
            Quad(Point(ax, az, y, p.color), Point(bx, az, y, p.color), Point(bx, bz, y, p.color),
                 Point(ax, bz, y, p.color));
        }
    }
}

void GroundMesh::AddRing(float cx, float cz, float r0, float r1, float y, Color c) {
    // Rings in steps about as deep as their pieces are long, so the pieces stay roughly square.
    const float grow = 1.0f + TWO_PI / static_cast<float>(segments_);
    float a = std::max(0.0f, r0);
    // A ring grown by a factor could never start from radius 0, so the middle is a fan of
    // triangles round one shared centre point, out to one cell or the disc's edge.
    if (a < 1e-3f) {
        a = std::min(r1, cell_);
        const int centre = Point(cx, cz, y, c);
        for (int i = 0; i < segments_; ++i) {
            const float t0 = Angle(i, segments_);
            const float t1 = Angle(i + 1, segments_);
            triangles_.insert(triangles_.end(),
                              {centre, Polar(cx, cz, a, t0, y, c), Polar(cx, cz, a, t1, y, c)});
        }
    }
    while (a < r1 - 1e-5f) {
        // Near the centre growth alone would give very thin rings, so a step is at least a quarter
        // cell. With 96 segments and cells of 2, steps are 0.5 until a radius of about 7.6, where
        // growth of 6.5 percent overtakes them. The last ring is cut off at r1.
        const float b = std::min(r1, std::max(a * grow, a + cell_ * 0.25f));
        for (int i = 0; i < segments_; ++i) {
            const float t0 = Angle(i, segments_);
            const float t1 = Angle(i + 1, segments_);
            Quad(Polar(cx, cz, a, t0, y, c), Polar(cx, cz, b, t0, y, c), Polar(cx, cz, b, t1, y, c),
                 Polar(cx, cz, a, t1, y, c));
        }
        a = b;
    }
}

void GroundMesh::AddStand(const GroundRenderer::Patch& p) {
    const float cx = p.center.x;
    const float cz = p.center.y;
    const float depth = std::max(0.05f, p.bandWidth);
    // Tiers are evenly deep and at most one band: from radius 20 to 29 with bands of 2, 4.5 rounds
    // up to 5 tiers of 1.8. The floor of 0.05 on the depth keeps a zero bandWidth from dividing by
    // zero.
    const int tiers = std::max(1, static_cast<int>(std::ceil((p.size.y - p.size.x) / depth)));
    for (int t = 0; t < tiers; ++t) {
        const Color c = t % 2 == 0 ? p.color : p.altColor;
        const float f0 = static_cast<float>(t) / static_cast<float>(tiers);
        const float f1 = static_cast<float>(t + 1) / static_cast<float>(tiers);
        const float r0 = p.size.x + (p.size.y - p.size.x) * f0;
        const float r1 = p.size.x + (p.size.y - p.size.x) * f1;
        // Height rises by the same fractions as the radius, so the tiers form one unbroken slope
        // and differ only in colour.
        const float y0 = p.lift + p.height * f0;
        const float y1 = p.lift + p.height * f1;
        for (int i = 0; i < segments_; ++i) {
            const float a0 = Angle(i, segments_);
            const float a1 = Angle(i + 1, segments_);
            Quad(Polar(cx, cz, r0, a0, y0, c), Polar(cx, cz, r1, a0, y1, c), Polar(cx, cz, r1, a1, y1, c),
                 Polar(cx, cz, r0, a1, y0, c));
        }
    }
}

void GroundMesh::AddWall(const GroundRenderer::Patch& p) {
    const float cx = p.center.x;
    const float cz = p.center.y;
    const float y = p.lift;
    const float r = p.size.x;
    // bandWidth is an upper limit here. At radius 10 with bands of 5 the edge needs 13 pieces, but
    // 96 segments win and keep the wall as round as the discs.
    const int pieces =
        std::max(segments_, static_cast<int>(std::ceil(TWO_PI * r / std::max(0.05f, p.bandWidth))));
    for (int i = 0; i < pieces; ++i) {
        const Color c = i % 2 == 0 ? p.color : p.altColor;
        const float a0 = Angle(i, pieces);
        const float a1 = Angle(i + 1, pieces);
        Quad(Polar(cx, cz, r, a0, y, c), Polar(cx, cz, r, a1, y, c), Polar(cx, cz, r, a1, y + p.height, c),
             Polar(cx, cz, r, a0, y + p.height, c));
    }
}

void GroundMesh::AddStripedDisc(const GroundRenderer::Patch& p) {
    const float cx = p.center.x;
    const float cz = p.center.y;
    const float y = p.lift;
    const float r = p.size.x;
    const float band = std::max(0.05f, p.bandWidth);
    // The last band may be narrower: radius 5 with bands of 3 gives 4 bands starting at -5, -2, 1
    // and 4, the last cut off at 5.
    const int bands = static_cast<int>(std::ceil(2.0f * r / band));
    for (int b = 0; b < bands; ++b) {
        const Color c = b % 2 == 0 ? p.color : p.altColor;
        const float z0 = -r + band * static_cast<float>(b);
        const float z1 = std::min(r, z0 + band);
        for (int s = 0; s < BAND_SLICES; ++s) {
            const float za = z0 + (z1 - z0) * static_cast<float>(s) / BAND_SLICES;
            const float zb = z0 + (z1 - z0) * static_cast<float>(s + 1) / BAND_SLICES;
            // Half the disc's width at each edge of the slice. Rounding can make the difference
            // slightly negative at the rim, where the square root would give NaN, hence the clamp
            // to 0.
            const float wa = std::sqrt(std::max(0.0f, r * r - za * za));
            const float wb = std::sqrt(std::max(0.0f, r * r - zb * zb));
            // Both edges are cut into the same number of pieces, counted on the wider one so the
            // pieces join up. Where the other edge has no width, at the rim, they narrow to
            // triangles.
            const int pieces = std::max(1, static_cast<int>(std::ceil(2.0f * std::max(wa, wb) / cell_)));
            for (int i = 0; i < pieces; ++i) {
                const float f0 = -1.0f + 2.0f * static_cast<float>(i) / static_cast<float>(pieces);
                const float f1 = -1.0f + 2.0f * static_cast<float>(i + 1) / static_cast<float>(pieces);
                Quad(Point(cx + wa * f0, cz + za, y, c), Point(cx + wa * f1, cz + za, y, c),
                     Point(cx + wb * f1, cz + zb, y, c), Point(cx + wb * f0, cz + zb, y, c));
            }
        }
    }
}
