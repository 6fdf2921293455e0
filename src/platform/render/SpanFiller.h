#pragma once

#include <vector>

#include <SDL.h>

// Turns convex polygons in screen pixels into the rows of whole pixels they cover, for the software
// renderer to fill: its own triangle rasteriser visits every pixel of a triangle's bounding box with
// edge tests, several times the cost of filling the same rows. A pixel is covered when its centre is
// inside (left and top edges inclusive, right and bottom exclusive), so polygons sharing an edge
// neither overlap nor leave a gap, and the rows of everything added since the last Clear are merged:
// each covered pixel is filled once, which keeps a translucent shape made of many pieces even.
class SpanFiller {
public:
    // Starts over with an output of this many pixels; rows and columns outside it are dropped.
    void Begin(int width, int height);
    void Add(const SDL_FPoint* corners, int count);
    bool empty() const { return spans_.empty(); }
    // The covered pixels, merged, one rectangle a row each; valid until the next Add or Clear.
    const std::vector<SDL_Rect>& Rows();
    void Clear() {
        spans_.clear();
        firstRow_ = height_;
        endRow_ = 0;
    }

private:
    struct Span {
        int y = 0;
        int x0 = 0;
        int x1 = 0;  // exclusive
    };

    int width_ = 0;
    int height_ = 0;
    // The rows the spans lie in, [firstRow_, endRow_): a flush of a small piece looks at those alone.
    int firstRow_ = 0;
    int endRow_ = 0;
    std::vector<Span> spans_;
    std::vector<Span> sorted_;
    std::vector<int> rowStart_;
    std::vector<SDL_Rect> rows_;
};
