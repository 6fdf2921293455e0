#pragma once

#include <cstdint>
#include <vector>

#include "platform/render/GroundRenderer.h"
#include "platform/runtime/Color.h"
#include "platform/runtime/Vector3.h"

// The triangles of a ground's shapes in world space, built once and kept until the ground changes
// or moves. Points are shared by the triangles of one piece; each point carries its colour.
class GroundMesh {
public:
    // Consecutive triangles drawn with one blend mode.
    struct Run {
        int firstIndex = 0;
        int count = 0;
        bool opaque = true;
    };

    // Builds the ground's triangles unless they are already those of this ground as it is now. A flat
    // piece is cut into cells at most cellSize long on a side.
    void Update(const GroundRenderer& ground, float cellSize);

    const std::vector<Vector3>& points() const { return points_; }
    const std::vector<Color>& colors() const { return colors_; }
    // Three point indices a triangle.
    const std::vector<int>& triangles() const { return triangles_; }
    const std::vector<Run>& runs() const { return runs_; }
    // The box round each CHUNK consecutive points (the last chunk may hold fewer): a box wholly out
    // of sight puts all its points out of sight.
    static constexpr int CHUNK = 64;
    struct Box {
        Vector3 min{};
        Vector3 max{};
    };
    const std::vector<Box>& chunks() const { return chunks_; }

private:
    void Build(const GroundRenderer& ground);
    int Point(float x, float z, float y, Color c);
    // The point at an angle on a circle round (cx, cz).
    int Polar(float cx, float cz, float radius, float angle, float y, Color c);
    void Quad(int a, int b, int c, int d);
    void AddRect(const GroundRenderer::Patch& p);
    // A disc (inner radius 0) or a ring.
    void AddRing(float cx, float cz, float r0, float r1, float y, Color c);
    void AddStand(const GroundRenderer::Patch& p);
    void AddWall(const GroundRenderer::Patch& p);
    void AddStripedDisc(const GroundRenderer::Patch& p);

    std::vector<Vector3> points_;
    std::vector<Color> colors_;
    std::vector<int> triangles_;
    std::vector<Run> runs_;
    std::vector<Box> chunks_;
    // While building: the ground's frame, its circle pieces and the cell size.
    const GroundRenderer* ground_ = nullptr;
    int segments_ = 8;
    float cell_ = 1.0f;
    // What the mesh was built from.
    const GroundRenderer* built_ = nullptr;
    uint32_t builtVersion_ = 0;
    Vector3 builtPosition_{};
};
