/*
 * Paints a square icon sized by the canvas's shorter side, back to front: the gradient tile, the
 * pitch strip, then shadow, stumps, bat and ball from IconPainter. Each measure is a fraction of
 * that side, so the layout scales with it.
 */
#include "ui/art/AppIconPainter.h"

#include <algorithm>

#include "ui/art/IconPainter.h"

void PaintAppIcon(const Canvas& c, const ArtData& art) {
    cairo_t* cr = c.cr();
    if (cr == nullptr) return;
    const double s = std::min(c.width(), c.height());
    // A tile with a margin, as desktop icons are drawn, with a lighter strip of pitch down the middle.
    const double m = s * 0.06;
    c.RoundedRect(m, m, s - 2 * m, s - 2 * m, s * 0.2);
    cairo_pattern_t* grass = cairo_pattern_create_linear(0, m, 0, s - m);
    const Color g = art.ui.green;
    cairo_pattern_add_color_stop_rgb(grass, 0, g.r * 1.1, g.g * 1.1, g.b * 1.1);
    cairo_pattern_add_color_stop_rgb(grass, 1, g.r * 0.6, g.g * 0.6, g.b * 0.6);
    cairo_set_source(cr, grass);
    // Keeping the path lets the outline below stroke the same rounded tile.
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(grass);
    c.SetColor(art.figure.outline);
    // At least one unit wide, so the outline survives on icons under 50 units.
    cairo_set_line_width(cr, std::max(1.0, s * 0.02));
    cairo_stroke(cr);
    c.RoundedRect(s * 0.36, m, s * 0.28, s - 2 * m, s * 0.04);
    cairo_set_source_rgba(cr, 0.93, 0.86, 0.62, 0.55);
    cairo_fill(cr);

    const IconPainter icons(art.ui, art.figure);
    icons.Shadow(c, s * 0.5, s * 0.8, s * 0.24, s * 0.05);
    icons.Stumps(c, s * 0.5, s * 0.8, s * 0.5, false);
    icons.Bat(c, s * 0.2, s * 0.22, s * 0.62, s * 0.74, s * 0.13);
    icons.Ball(c, s * 0.72, s * 0.3, s * 0.11);
}
