#include "platform/render/SpanFiller.h"

#include <algorithm>
#include <cmath>

namespace {
// Room made at the start for this many spans a row of the output (a few polygons crossing each row):
// else the lists grow whenever a frame covers more than any before, a steady frame among them.
constexpr size_t SPANS_A_ROW = 4;
}  // namespace

void SpanFiller::Begin(int width, int height) {
    width_ = std::max(width, 0);
    height_ = std::max(height, 0);
    const size_t room = static_cast<size_t>(height_) * SPANS_A_ROW;
    spans_.reserve(room);
    sorted_.reserve(room);
    rows_.reserve(room);
    rowStart_.reserve(static_cast<size_t>(height_) + 1);
    Clear();
}

// Cuts the polygon at each row's centre line and keeps the leftmost and rightmost crossings, which
// is why it must be convex: a notch would be filled across.
void SpanFiller::Add(const SDL_FPoint* corners, int count) {
    if (count < 3) return;
    float top = corners[0].y;
    float bottom = corners[0].y;
    for (int i = 1; i < count; ++i) {
        top = std::min(top, corners[i].y);
        bottom = std::max(bottom, corners[i].y);
    }
    // Rows whose centres lie in [top, bottom).
    const int firstRow = std::max(0, static_cast<int>(std::ceil(top - 0.5f)));
    // A polygon from y 1.5 to 3.5 gets rows 1 and 2: centre 1.5 is included, centre 3.5 is not.
    const int endRow = std::min(height_, static_cast<int>(std::ceil(bottom - 0.5f)));
    for (int y = firstRow; y < endRow; ++y) {
        const float centre = static_cast<float>(y) + 0.5f;
        float left = 0;
        float right = 0;
        bool crossed = false;
        for (int i = 0; i < count; ++i) {
            SDL_FPoint a = corners[i];
            SDL_FPoint b = corners[(i + 1) % count];
            // A level edge would divide by zero below; its neighbours already give the row's ends.
            if (a.y == b.y) continue;
            // Each edge in one direction (downwards), so that two polygons sharing it find the same x.
            if (a.y > b.y) std::swap(a, b);
            // Half-open, so a corner on the centre line is not counted by both the edge ending
            // there and the one starting there.
            if (centre < a.y || centre >= b.y) continue;
            const float x = a.x + (centre - a.y) * (b.x - a.x) / (b.y - a.y);
            left = crossed ? std::min(left, x) : x;
            right = crossed ? std::max(right, x) : x;
            crossed = true;
        }
        if (!crossed) continue;
        // Columns whose centres lie in [left, right).
        const int x0 = std::max(0, static_cast<int>(std::ceil(left - 0.5f)));
        const int x1 = std::min(width_, static_cast<int>(std::ceil(right - 0.5f)));
        // A sliver that passes between pixel centres adds nothing and leaves the row range alone.
        if (x1 > x0) {
            spans_.push_back({y, x0, x1});
            firstRow_ = std::min(firstRow_, y);
            endRow_ = std::max(endRow_, y + 1);
        }
    }
}

const std::vector<SDL_Rect>& SpanFiller::Rows() {
    rows_.clear();
    if (spans_.empty()) return rows_;
    // Sorted by row (counting), then by column within each row. Counts are kept from firstRow_ on.
    const auto rowsSpanned = static_cast<size_t>(endRow_ - firstRow_);
    // Counts go one slot late so that the running sum gives each row's start: 2, 0 and 3 spans
    // make 0, 2, 2, 5.
    rowStart_.assign(rowsSpanned + 1, 0);
    for (const Span& s : spans_) ++rowStart_[static_cast<size_t>(s.y - firstRow_) + 1];
    for (size_t r = 0; r < rowsSpanned; ++r) rowStart_[r + 1] += rowStart_[r];
    sorted_.resize(spans_.size());
    for (const Span& s : spans_)
        sorted_[static_cast<size_t>(rowStart_[static_cast<size_t>(s.y - firstRow_)]++)] = s;
    // rowStart_[r] now holds where row r ends, which is where row r + 1 begins.
    size_t begin = 0;
    for (int y = firstRow_; y < endRow_; ++y) {
        const auto end = static_cast<size_t>(rowStart_[static_cast<size_t>(y - firstRow_)]);
        if (end > begin) {
            std::sort(sorted_.begin() + static_cast<std::ptrdiff_t>(begin),
                      sorted_.begin() + static_cast<std::ptrdiff_t>(end),
                      [](const Span& a, const Span& b) { return a.x0 < b.x0; });
            int x0 = sorted_[begin].x0;
            int x1 = sorted_[begin].x1;
            for (size_t i = begin + 1; i < end; ++i) {
                // Touching spans join too: [2, 5) and [5, 8) become [2, 8). The max keeps the far
                // end when a span lies inside the previous one.
                if (sorted_[i].x0 <= x1) {
                    x1 = std::max(x1, sorted_[i].x1);
                    continue;
                }
                rows_.push_back({x0, y, x1 - x0, 1});
                x0 = sorted_[i].x0;
                x1 = sorted_[i].x1;
            }
            // The last run of the row is still open when the loop ends.
            rows_.push_back({x0, y, x1 - x0, 1});
        }
        begin = end;
    }
    return rows_;
}
