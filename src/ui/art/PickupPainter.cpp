#include "ui/art/PickupPainter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/art/Canvas.h"

namespace {

constexpr double TAU = 2 * std::numbers::pi;

void Disc(cairo_t* cr, double cx, double cy, double r) {
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, r, 0, TAU);
}

// A four-pointed glint, its points `r` from the middle.
void Glint(cairo_t* cr, double cx, double cy, double r) {
    cairo_new_path(cr);
    for (int i = 0; i < 8; ++i) {
        const double a = -std::numbers::pi / 2 + i * TAU / 8;
        const double rr = i % 2 == 0 ? r : r * 0.28;
        const double x = cx + std::cos(a) * rr, y = cy + std::sin(a) * rr;
        if (i == 0)
            cairo_move_to(cr, x, y);
        else
            cairo_line_to(cr, x, y);
    }
    cairo_close_path(cr);
    cairo_fill(cr);
}

}  // namespace

Picture PickupPainter::Paint(void (PickupPainter::*paint)(const Canvas&, double edge, double outer)
                                 const) const {
    const int s = style_.pixels;
    Canvas c(s, s);
    if (c.cr() != nullptr) (this->*paint)(c, std::max(1.5, s * 0.045), s / 2.0 - 1.0);
    return c.ToPicture(0.5f, 0.5f, static_cast<float>(s) / style_.worldSize);
}

Picture PickupPainter::Coin() const {
    return Paint(&PickupPainter::PaintCoin);
}

Picture PickupPainter::DiveToken() const {
    return Paint(&PickupPainter::PaintDiveToken);
}

void PickupPainter::PaintCoin(const Canvas& c, double edge, double outer) const {
    cairo_t* cr = c.cr();
    const int s = style_.pixels;
    // The face stands a little above the middle; the coin's thickness shows below it.
    const double thick = outer * 0.12;
    const double face = outer - edge - thick / 2;
    const double cx = s / 2.0, cy = s / 2.0 - thick / 2;
    c.SetColor(style_.edge);
    Disc(cr, cx, cy, face + edge);
    cairo_fill(cr);
    Disc(cr, cx, cy + thick, face + edge);
    cairo_fill(cr);
    c.SetColor(ui_.goldDark);
    Disc(cr, cx, cy + thick, face);
    cairo_fill(cr);
    icons_.Coin(c, cx, cy, face);
    // Light from the top left: a soft sheen across the upper face and a glint at its rim.
    cairo_save(cr);
    cairo_translate(cr, cx - face * 0.34, cy - face * 0.38);
    cairo_rotate(cr, -0.6);
    cairo_scale(cr, face * 0.4, face * 0.16);
    Disc(cr, 0, 0, 1);
    cairo_restore(cr);
    Color sheen = style_.shine;
    sheen.a *= 0.55f;
    c.SetColor(sheen);
    cairo_fill(cr);
    c.SetColor(style_.shine);
    Glint(cr, cx + face * 0.5, cy - face * 0.5, face * 0.34);
}

void PickupPainter::PaintDiveToken(const Canvas& c, double edge, double outer) const {
    cairo_t* cr = c.cr();
    const int s = style_.pixels;
    const double ring = std::max(2.0, s * 0.07);
    const double cx = s / 2.0, cy = s / 2.0;
    c.SetColor(style_.edge);
    Disc(cr, cx, cy, outer);
    cairo_fill(cr);
    c.SetColor(style_.ring);
    Disc(cr, cx, cy, outer - edge);
    cairo_fill(cr);
    const double r = outer - edge - ring;
    Disc(cr, cx, cy, r);
    c.SetColor(ui_.dive);
    cairo_fill_preserve(cr);
    c.SetColor(ui_.diveDark);
    cairo_set_line_width(cr, std::max(1.0, r * 0.08));
    cairo_stroke(cr);
    // A batsman diving full length, in strokes bold enough to read at the size of a coin on the pitch:
    // arms and bat stretched ahead, legs trailing, a streak of dust under him.
    const auto line = [cr, cx, cy, r](double x0, double y0, double x1, double y1, double width) {
        cairo_move_to(cr, cx + x0 * r, cy + y0 * r);
        cairo_line_to(cr, cx + x1 * r, cy + y1 * r);
        cairo_set_line_width(cr, width * r);
        cairo_stroke(cr);
    };
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    c.SetColor(Color::White());
    line(-0.36, 0.18, 0.1, -0.02, 0.3);
    line(0.1, -0.02, 0.78, -0.14, 0.14);
    line(-0.36, 0.18, -0.78, 0.3, 0.17);
    line(-0.36, 0.18, -0.76, 0.04, 0.17);
    Disc(cr, cx + 0.3 * r, cy - 0.4 * r, 0.2 * r);
    cairo_fill(cr);
    Color dust = Color::White();
    dust.a = 0.75f;
    c.SetColor(dust);
    line(-0.56, 0.56, 0.5, 0.56, 0.12);
}
