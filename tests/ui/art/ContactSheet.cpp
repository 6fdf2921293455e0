/*
 * Draws named pictures into a grid of square cells on a green ground and saves such a sheet as a
 * PNG. Make finds each name in the picture source, turns it into a Cairo surface and paints it
 * into its cell; WritePng sends a finished sheet through the same conversion. The conversion is
 * needed because Picture holds straight alpha, while Cairo's ARGB32 expects colours already
 * multiplied by it.
 */
#include "ContactSheet.h"

#include <algorithm>

#include <cairo.h>

#include "platform/art/Canvas.h"

namespace {

// A Cairo surface holding the picture, premultiplied again for drawing.
cairo_surface_t* SurfaceOf(const Picture& p) {
    cairo_surface_t* s =
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, std::max(p.width, 1), std::max(p.height, 1));
    unsigned char* data = cairo_image_surface_get_data(s);
    // The stride is in bytes and may exceed the width times four, so rows are found through it.
    const int stride = cairo_image_surface_get_stride(s);
    for (int y = 0; y < p.height; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(data + static_cast<size_t>(y) * stride);
        for (int x = 0; x < p.width; ++x) {
            const uint32_t px = p.pixels[static_cast<size_t>(y) * p.width + x];
            const uint32_t a = px >> 24;
            // Adding 127 rounds to the nearest value: 201 at alpha 128 is 25728 / 255, about
            // 100.9, and gives 101 instead of 100.
            const auto mul = [a](uint32_t v) { return (v * a + 127) / 255; };
            row[x] =
                (a << 24) | (mul((px >> 16) & 0xFF) << 16) | (mul((px >> 8) & 0xFF) << 8) | mul(px & 0xFF);
        }
    }
    // Cairo must be told that its pixels were changed directly, or it may draw from stale data.
    cairo_surface_mark_dirty(s);
    return s;
}

}  // namespace

Picture ContactSheet::Make(PictureSource& pictures, const std::vector<std::string>& names, int columns,
                           int cell) {
    columns = std::max(columns, 1);
    // Rounds up: 30 names in 10 columns give 39 / 10 = 3 rows. No names still give one.
    const int rows = std::max<int>(1, (static_cast<int>(names.size()) + columns - 1) / columns);
    Canvas canvas(columns * cell, rows * cell);
    cairo_t* cr = canvas.cr();
    if (cr == nullptr) return canvas.ToPicture(0, 0, 1);
    cairo_set_source_rgb(cr, 0.25, 0.55, 0.3);
    cairo_paint(cr);
    for (size_t i = 0; i < names.size(); ++i) {
        const Picture* p = pictures.Find(names[i]);
        // A name without a picture leaves its cell blank, so the others keep their places.
        if (p == nullptr || p->width <= 0 || p->height <= 0) continue;
        cairo_surface_t* s = SurfaceOf(*p);
        // Shrinks to leave 4 pixels spare but never enlarges: in a cell of 160, a 312 by 156
        // picture gets 0.5.
        const double scale = std::min({1.0, (cell - 4.0) / p->width, (cell - 4.0) / p->height});
        const double x = static_cast<double>(i % columns) * cell + (cell - p->width * scale) / 2;
        // Pictures are centred across the cell but stand 2 pixels above its bottom, so figures in
        // a row share a ground line.
        const double y = static_cast<double>(i / columns) * cell + (cell - p->height * scale) - 2;
        cairo_save(cr);
        cairo_translate(cr, x, y);
        cairo_scale(cr, scale, scale);
        cairo_set_source_surface(cr, s, 0, 0);
        cairo_paint(cr);
        cairo_restore(cr);
        cairo_surface_destroy(s);
    }
    return canvas.ToPicture(0, 0, 1);
}

bool ContactSheet::WritePng(const Picture& sheet, const std::string& path) {
    if (sheet.width <= 0 || sheet.height <= 0) return false;
    cairo_surface_t* s = SurfaceOf(sheet);
    const bool ok = cairo_surface_write_to_png(s, path.c_str()) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(s);
    return ok;
}
