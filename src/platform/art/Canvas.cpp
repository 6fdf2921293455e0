/*
 * Wraps a Cairo surface and its context for painting one picture, then copies the result out as a
 * Picture. When the surface cannot be made, both handles stay null, the drawing calls do nothing
 * and ToPicture returns a picture of size 0 by 0, which ArtLibrary counts as failed. Sizes below 1
 * are raised to 1.
 */
#include "platform/art/Canvas.h"

#include <algorithm>
#include <cstdio>
#include <numbers>
#include <string>

Canvas::Canvas(int width, int height) : width_(std::max(width, 1)), height_(std::max(height, 1)) {
    surface_ = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width_, height_);
    if (cairo_surface_status(surface_) != CAIRO_STATUS_SUCCESS) {
        std::fprintf(stderr, "zintara: cannot make a %dx%d picture surface\n", width_, height_);
        cairo_surface_destroy(surface_);
        surface_ = nullptr;
        return;
    }
    cr_ = cairo_create(surface_);
}

Canvas::~Canvas() {
    if (cr_ != nullptr) cairo_destroy(cr_);
    if (surface_ != nullptr) cairo_surface_destroy(surface_);
}

void Canvas::SetColor(const Color& c) const {
    if (cr_ == nullptr) return;
    cairo_set_source_rgba(cr_, c.r, c.g, c.b, c.a);
}

void Canvas::RoundedRect(double x, double y, double w, double h, double radius) const {
    if (cr_ == nullptr) return;
    // Half the shorter side is the largest radius that fits: a 100 by 20 box asked for radius 30
    // gets 10.
    const double r = std::clamp(radius, 0.0, std::min(w, h) * 0.5);
    constexpr double QUARTER = std::numbers::pi / 2;
    // Without a new sub-path, the first arc would be joined by a line to whatever point the path
    // was last at. This only builds the path; the caller fills or strokes it.
    cairo_new_sub_path(cr_);
    cairo_arc(cr_, x + w - r, y + r, r, -QUARTER, 0);
    cairo_arc(cr_, x + w - r, y + h - r, r, 0, QUARTER);
    cairo_arc(cr_, x + r, y + h - r, r, QUARTER, 2 * QUARTER);
    cairo_arc(cr_, x + r, y + r, r, 2 * QUARTER, 3 * QUARTER);
    cairo_close_path(cr_);
}

void Canvas::CentredText(std::string_view text, double cx, double cy, double size, double maxWidth,
                         bool bold) const {
    if (cr_ == nullptr || text.empty()) return;
    const std::string s(text);
    cairo_select_font_face(cr_, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL,
                           bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr_, size);
    cairo_text_extents_t ext;
    cairo_text_extents(cr_, s.c_str(), &ext);
    if (maxWidth > 0 && ext.width > maxWidth) {
        // Width grows roughly in step with font size, so size 40 text that measures 200 in a limit
        // of 100 is set at 20. It is measured again because the centring below needs the new
        // extents.
        cairo_set_font_size(cr_, size * maxWidth / ext.width);
        cairo_text_extents(cr_, s.c_str(), &ext);
    }
    // Cairo places text by its origin on the baseline, and the bearings lead from there to the
    // inked box, so taking them off centres the ink itself.
    cairo_move_to(cr_, cx - ext.width / 2 - ext.x_bearing, cy - ext.height / 2 - ext.y_bearing);
    cairo_show_text(cr_, s.c_str());
}

Picture Canvas::ToPicture(float pivotX, float pivotY, float pixelsPerUnit) const {
    Picture p;
    p.pivotX = pivotX;
    p.pivotY = pivotY;
    p.pixelsPerUnit = pixelsPerUnit;
    if (surface_ == nullptr) return p;
    // Cairo may hold back drawing, so it must be flushed before the pixels are read directly.
    cairo_surface_flush(surface_);
    const unsigned char* data = cairo_image_surface_get_data(surface_);
    const int stride = cairo_image_surface_get_stride(surface_);
    if (data == nullptr) return p;
    p.width = width_;
    p.height = height_;
    p.pixels.resize(static_cast<size_t>(width_) * height_);
    for (int y = 0; y < height_; ++y) {
        // Rows are stepped by the stride in bytes, which Cairo may make wider than the pixels
        // need.
        const auto* row = reinterpret_cast<const uint32_t*>(data + static_cast<size_t>(y) * stride);
        uint32_t* out = p.pixels.data() + static_cast<size_t>(y) * width_;
        for (int x = 0; x < width_; ++x) {
            const uint32_t px = row[x];
            const uint32_t a = px >> 24;
            if (a == 0) {
                out[x] = 0;
                continue;
            }
            if (a == 255) {
                out[x] = px;
                continue;
            }
            // Cairo keeps colours premultiplied by alpha; pictures hold them straight.
            const auto unmul = [a](uint32_t c) { return std::min<uint32_t>(255, (c * 255 + a / 2) / a); };
            out[x] = (a << 24) | (unmul((px >> 16) & 0xFF) << 16) | (unmul((px >> 8) & 0xFF) << 8) |
                     unmul(px & 0xFF);
        }
    }
    return p;
}
