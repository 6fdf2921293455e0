/*
 * Draws small game objects with cairo, working out their parts as fractions of the size passed in,
 * so the same code serves a small icon and a large one. Each public method returns early when the
 * canvas has no context. Most shapes follow one pattern: build a path, fill it while keeping the
 * path, then let Outline stroke it and use it up. Line widths mostly have a lower limit so that
 * outlines survive at small sizes. Methods that move or turn the coordinates restore them before
 * returning, but the others leave their colour and line settings on the context.
 */
#include "ui/art/IconPainter.h"

#include <cmath>
#include <numbers>
#include <utility>

namespace {

constexpr double TAU = 2 * std::numbers::pi;

void Disc(const Canvas& c, double cx, double cy, double r) {
    // Clearing the path first stops cairo from joining a leftover point to the start of the circle
    // with a line.
    cairo_new_path(c.cr());
    cairo_arc(c.cr(), cx, cy, r, 0, TAU);
}

// Strokes whatever path is current and then clears it, so the caller must have filled with
// cairo_fill_preserve or not filled at all.
void Outline(const Canvas& c, const Color& col, double width) {
    c.SetColor(col);
    cairo_set_line_width(c.cr(), width);
    cairo_stroke(c.cr());
}

}  // namespace

void IconPainter::Coin(const Canvas& c, double cx, double cy, double r) const {
    cairo_t* cr = c.cr();
    if (cr == nullptr) return;
    // This darker disc sits slightly lower than the face painted over it. It reaches 1.04 r below
    // the centre and the face 0.94 r, so it shows mostly as a thick lower edge.
    Disc(c, cx, cy + r * 0.06, r * 0.98);
    c.SetColor(ui_.goldDark);
    cairo_fill(cr);
    Disc(c, cx, cy, r * 0.94);
    cairo_pattern_t* g = cairo_pattern_create_linear(cx, cy - r, cx, cy + r);
    cairo_pattern_add_color_stop_rgb(g, 0, 1.0, 0.92, 0.55);
    cairo_pattern_add_color_stop_rgb(g, 1, ui_.gold.r, ui_.gold.g, ui_.gold.b);
    cairo_set_source(cr, g);
    cairo_fill_preserve(cr);
    // The context holds its own reference to the pattern, so ours can be dropped at once.
    cairo_pattern_destroy(g);
    Outline(c, ui_.goldDark, std::max(1.0, r * 0.08));
    Disc(c, cx, cy, r * 0.68);
    Outline(c, ui_.goldDark, std::max(1.0, r * 0.06));
    // A star stamped in the middle of the coin.
    cairo_new_path(cr);
    for (int i = 0; i < 10; ++i) {
        // Ten points 36 degrees apart alternate between the tips at 0.5 r and the notches at 0.22
        // r, which makes five arms. Starting at minus a quarter turn puts the first tip straight
        // up, since y grows downwards.
        const double a = -std::numbers::pi / 2 + i * TAU / 10;
        const double rr = (i % 2 == 0 ? 0.5 : 0.22) * r;
        const double x = cx + std::cos(a) * rr, y = cy + std::sin(a) * rr;
        if (i == 0)
            cairo_move_to(cr, x, y);
        else
            cairo_line_to(cr, x, y);
    }
    cairo_close_path(cr);
    c.SetColor(ui_.goldDark);
    cairo_fill(cr);
}

void IconPainter::DiveToken(const Canvas& c, double cx, double cy, double r) const {
    cairo_t* cr = c.cr();
    if (cr == nullptr) return;
    Disc(c, cx, cy + r * 0.06, r * 0.98);
    c.SetColor(ui_.diveDark);
    cairo_fill(cr);
    Disc(c, cx, cy, r * 0.94);
    c.SetColor(ui_.dive);
    cairo_fill_preserve(cr);
    Outline(c, ui_.diveDark, std::max(1.0, r * 0.08));
    // A batsman diving full length to the right: arms stretched ahead, legs trailing, dust below.
    const auto at = [cx, cy, r](double x, double y) { return std::pair{cx + x * r, cy + y * r}; };
    const auto stroke = [cr, &at](std::initializer_list<std::pair<double, double>> pts, double width) {
        bool first = true;
        for (auto [x, y] : pts) {
            const auto [px, py] = at(x, y);
            if (first)
                cairo_move_to(cr, px, py);
            else
                cairo_line_to(cr, px, py);
            first = false;
        }
        cairo_set_line_width(cr, width);
        cairo_stroke(cr);
    };
    c.SetColor(Color::White());
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    stroke({{-0.3, 0.12}, {0.12, -0.06}}, r * 0.26);
    stroke({{0.08, -0.1}, {0.58, -0.3}}, r * 0.1);
    // Both legs start at the hips, the same point as the body's lower end, so the round caps merge
    // into one shape.
    stroke({{-0.3, 0.12}, {-0.66, 0.2}}, r * 0.13);
    stroke({{-0.3, 0.12}, {-0.62, 0.02}}, r * 0.13);
    const auto [hx, hy] = at(0.3, -0.2);
    cairo_arc(cr, hx, hy, r * 0.14, 0, TAU);
    cairo_fill(cr);
    // The source colour stays set, so both dust lines below come out fainter than the figure.
    cairo_set_source_rgba(cr, 1, 1, 1, 0.7);
    stroke({{-0.55, 0.45}, {0.45, 0.45}}, r * 0.07);
    stroke({{-0.3, 0.6}, {0.2, 0.6}}, r * 0.06);
}

void IconPainter::Six(const Canvas& c, double cx, double cy, double r) const {
    cairo_t* cr = c.cr();
    if (cr == nullptr) return;
    Disc(c, cx, cy, r * 0.96);
    c.SetColor(ui_.orange);
    cairo_fill_preserve(cr);
    Outline(c, Color::White(), std::max(1.5, r * 0.1));
    c.SetColor(ui_.textShadow);
    c.CentredText("6", cx + r * 0.05, cy + r * 0.07, r * 1.3, r * 1.4);
    c.SetColor(Color::White());
    c.CentredText("6", cx, cy, r * 1.3, r * 1.4);
}

void IconPainter::Ball(const Canvas& c, double cx, double cy, double r) const {
    cairo_t* cr = c.cr();
    if (cr == nullptr) return;
    Disc(c, cx, cy, r);
    // The light spot is shifted up and to the left, as if lit from there. Its small circle stays
    // inside the ball's edge, so the gradient covers the whole disc.
    cairo_pattern_t* g = cairo_pattern_create_radial(cx - r * 0.35, cy - r * 0.35, r * 0.1, cx, cy, r);
    cairo_pattern_add_color_stop_rgb(g, 0, 0.95, 0.45, 0.45);
    cairo_pattern_add_color_stop_rgb(g, 1, figure_.ball.r * 0.8, figure_.ball.g * 0.8, figure_.ball.b * 0.8);
    cairo_set_source(cr, g);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(g);
    Outline(c, figure_.outline, std::max(1.0, r * 0.08));
    // The seam.
    cairo_set_source_rgba(cr, 1, 1, 1, 0.85);
    cairo_set_line_width(cr, std::max(1.0, r * 0.09));
    // The seam is part of a larger circle centred left of the ball. It crosses the middle at 0.15
    // r to the right, and its ends lie about 0.82 r from the centre, inside the outline.
    cairo_arc(cr, cx - r * 1.25, cy, r * 1.4, -0.62, 0.62);
    cairo_stroke(cr);
}

void IconPainter::Shadow(const Canvas& c, double cx, double cy, double rx, double ry) const {
    cairo_t* cr = c.cr();
    // Scaling by zero would put the cairo context into an error state and stop later drawing, so
    // an empty shadow is skipped.
    if (cr == nullptr || rx <= 0 || ry <= 0) return;
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    // Gradient and circle are made at radius 1, and the scale above stretches both into the same
    // ellipse.
    cairo_pattern_t* g = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
    cairo_pattern_add_color_stop_rgba(g, 0, 0, 0, 0, 0.45);
    cairo_pattern_add_color_stop_rgba(g, 1, 0, 0, 0, 0);
    cairo_set_source(cr, g);
    cairo_arc(cr, 0, 0, 1, 0, TAU);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    cairo_restore(cr);
}

void IconPainter::Bail(const Canvas& c, double cx, double cy, double length, double angle) const {
    cairo_t* cr = c.cr();
    if (cr == nullptr) return;
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, angle);
    c.RoundedRect(-length / 2, -length * 0.12, length, length * 0.24, length * 0.12);
    c.SetColor(ui_.bail);
    cairo_fill_preserve(cr);
    Outline(c, figure_.outline, std::max(1.0, length * 0.05));
    cairo_restore(cr);
}

void IconPainter::Stumps(const Canvas& c, double cx, double baseY, double height, bool broken) const {
    cairo_t* cr = c.cr();
    if (cr == nullptr) return;
    const double w = height * 0.09;
    const double gap = height * 0.2;
    for (int i = -1; i <= 1; ++i) {
        // Broken stumps turn by -0.07, 0.05 and 0.17 radians: the left one leans left and the
        // others right. The origin is at the foot, so the feet stay in place.
        const double tilt = broken ? i * 0.12 + 0.05 : 0;
        cairo_save(cr);
        cairo_translate(cr, cx + i * gap, baseY);
        cairo_rotate(cr, tilt);
        c.RoundedRect(-w / 2, -height, w, height, w / 2);
        c.SetColor(ui_.stumps);
        cairo_fill_preserve(cr);
        Outline(c, figure_.outline, std::max(1.0, w * 0.18));
        cairo_restore(cr);
    }
    // Slightly longer than the gap, so the two bails meet over the middle stump. For a height of
    // 100 the gap is 20 and a bail 21.
    const double bail = gap * 1.05;
    if (broken) {
        Bail(c, cx - gap * 1.3, baseY - height * 1.22, bail, -0.9);
        Bail(c, cx + gap * 1.4, baseY - height * 1.3, bail, 0.7);
    } else {
        Bail(c, cx - gap / 2, baseY - height - w * 0.3, bail, 0);
        Bail(c, cx + gap / 2, baseY - height - w * 0.3, bail, 0);
    }
}

void IconPainter::Bat(const Canvas& c, double x0, double y0, double x1, double y1, double width) const {
    cairo_t* cr = c.cr();
    if (cr == nullptr) return;
    const double len = std::hypot(x1 - x0, y1 - y0);
    if (len <= 0) return;
    cairo_save(cr);
    cairo_translate(cr, x0, y0);
    // From here x runs along the bat from handle to toe, so the rest is drawn as if it lay flat.
    cairo_rotate(cr, std::atan2(y1 - y0, x1 - x0));
    const double handle = len * 0.28;
    // The handle runs a little past the blade's start and the blade is painted over it, so no gap
    // shows at the join. With length 100 and width 20 it ends at 32 and the blade starts at 28.
    c.RoundedRect(0, -width * 0.2, handle + width * 0.2, width * 0.4, width * 0.2);
    c.SetColor(figure_.grip);
    cairo_fill_preserve(cr);
    Outline(c, figure_.outline, std::max(1.0, width * 0.06));
    c.RoundedRect(handle, -width / 2, len - handle, width, width * 0.35);
    c.SetColor(figure_.willow);
    cairo_fill_preserve(cr);
    Outline(c, figure_.outline, std::max(1.0, width * 0.06));
    cairo_move_to(cr, handle + width * 0.3, 0);
    cairo_line_to(cr, len - width * 0.3, 0);
    cairo_set_source_rgba(cr, 0, 0, 0, 0.15);
    cairo_set_line_width(cr, width * 0.22);
    cairo_stroke(cr);
    cairo_restore(cr);
}
