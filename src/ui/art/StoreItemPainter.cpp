/*
 * Paints whole store cards with cairo. Each public method starts a new canvas of the style's card
 * size, returns it undrawn if it has no cairo context, lays the rounded background with CardBase,
 * then adds its own details and converts the canvas to a Picture. Later drawing covers earlier
 * drawing, so the order of calls is the order of layers. Positions and sizes are mostly fractions
 * of the card's width and height, so a card keeps its layout when the style's size changes.
 */
#include "ui/art/StoreItemPainter.h"

#include <algorithm>
#include <string>

#include "platform/art/Canvas.h"

namespace {

// Moves from a (t = 0) to b (t = 1), alpha included. A channel of 0.4 mixed 0.25 towards white
// becomes 0.55.
Color Mix(const Color& a, const Color& b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

float Luma(const Color& c) {
    return 0.299f * c.r + 0.587f * c.g + 0.114f * c.b;
}

// White or near-black, whichever reads on the colour.
Color InkOn(const Color& c) {
    // The weights in Luma add up to 1, so channels of 0 to 1 give a result of 0 to 1. Yellow (1,
    // 1, 0) gives 0.886 and gets dark ink; pure green gives 0.587 and gets white.
    return Luma(c) > 0.62f ? Color{0.08f, 0.08f, 0.1f, 1} : Color::White();
}

// Needs a live cairo context, so callers check for one first.
void CardBase(const Canvas& c, const Color& top, const Color& bottom, const Color& edge) {
    cairo_t* cr = c.cr();
    const double w = c.width(), h = c.height();
    // The margin keeps the border on the canvas, as half its stroke falls outside the path. At a
    // width of 200 the margin is 6 and the stroke 7, so 3.5 pixels lie outside and 2.5 stay clear.
    const double m = w * 0.03;
    c.RoundedRect(m, m, w - 2 * m, h - 2 * m, w * 0.09);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 0, h);
    cairo_pattern_add_color_stop_rgb(g, 0, top.r, top.g, top.b);
    cairo_pattern_add_color_stop_rgb(g, 1, bottom.r, bottom.g, bottom.b);
    cairo_set_source(cr, g);
    // Keeps the path so that the border below strokes the same shape.
    cairo_fill_preserve(cr);
    // The context holds its own reference to the pattern; this gives up ours, which would
    // otherwise leak.
    cairo_pattern_destroy(g);
    c.SetColor(edge);
    cairo_set_line_width(cr, w * 0.035);
    cairo_stroke(cr);
}

// A T-shirt centred at (cx, cy) of width w, with a light rim round its dark outline: a dark kit keeps
// its shape on a dark card, and on a card dimmed as not owned.
void Shirt(const Canvas& c, double cx, double cy, double w, const Color& body, const Color& trim,
           const Color& rim) {
    cairo_t* cr = c.cr();
    const double h = w * 0.95;
    const double x = cx - w / 2, y = cy - h / 2;
    cairo_new_path(cr);
    cairo_move_to(cr, x + w * 0.36, y);
    cairo_line_to(cr, x + w * 0.64, y);
    cairo_line_to(cr, x + w, y + h * 0.18);
    cairo_line_to(cr, x + w * 0.9, y + h * 0.42);
    cairo_line_to(cr, x + w * 0.78, y + h * 0.36);
    cairo_line_to(cr, x + w * 0.78, y + h);
    cairo_line_to(cr, x + w * 0.22, y + h);
    cairo_line_to(cr, x + w * 0.22, y + h * 0.36);
    cairo_line_to(cr, x + w * 0.1, y + h * 0.42);
    cairo_line_to(cr, x, y + h * 0.18);
    cairo_close_path(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // The rim is the outer half of a wide stroke: the body covers the inner half.
    c.SetColor(rim);
    cairo_set_line_width(cr, w * 0.09);
    cairo_stroke_preserve(cr);
    c.SetColor(body);
    cairo_fill_preserve(cr);
    // Near black: with the white rim outside it, one of the two stands apart from any kit.
    c.SetColor(Color{0.03f, 0.03f, 0.04f, 1});
    // The floor of 1.5 pixels applies to shirts narrower than 60, where 0.025 of the width would
    // make too faint a line.
    cairo_set_line_width(cr, std::max(1.5, w * 0.025));
    cairo_stroke(cr);
    // Collar and cuffs in the trim colour.
    cairo_new_path(cr);
    cairo_move_to(cr, x + w * 0.38, y + h * 0.01);
    cairo_line_to(cr, cx, y + h * 0.16);
    cairo_line_to(cr, x + w * 0.62, y + h * 0.01);
    c.SetColor(trim);
    cairo_set_line_width(cr, w * 0.05);
    cairo_stroke(cr);
    cairo_set_line_width(cr, w * 0.04);
    // A move starts a new sub-path, so one stroke draws both cuffs without joining them.
    cairo_move_to(cr, x + w * 0.93, y + h * 0.36);
    cairo_line_to(cr, x + w * 0.8, y + h * 0.3);
    cairo_move_to(cr, x + w * 0.07, y + h * 0.36);
    cairo_line_to(cr, x + w * 0.2, y + h * 0.3);
    cairo_stroke(cr);
}

}  // namespace

Picture StoreItemPainter::TeamCard(const TeamArt& team, std::string_view label) const {
    Canvas c(ui_.cardWidth, ui_.cardHeight);
    if (c.cr() == nullptr) return c.ToPicture(0.5f, 0.5f, 100);
    const double w = c.width(), h = c.height();
    // The background comes from the shirt's own colour, lighter at the top and darker at the foot:
    // a channel of 0.4 runs from 0.55 down to 0.26.
    CardBase(c, Mix(team.shirt, Color::White(), 0.25f), Mix(team.shirt, Color::Black(), 0.35f), team.trim);
    // Two diagonal bands in the trim and headgear colours, like a flag behind the shirt.
    cairo_t* cr = c.cr();
    // The clip belongs to the bands alone; the restore after the loop lifts it before the shirt
    // and label are drawn.
    cairo_save(cr);
    c.RoundedRect(w * 0.05, h * 0.05, w * 0.9, h * 0.9, w * 0.08);
    cairo_clip(cr);
    for (int i = 0; i < 2; ++i) {
        cairo_new_path(cr);
        // Each band is 0.1 w wide and the second starts 0.16 w further right, leaving a gap of
        // 0.06 w. Both run past the card's sides, and the clip trims their ends.
        const double off = i * w * 0.16;
        cairo_move_to(cr, -w * 0.2 + off, h * 0.62);
        cairo_line_to(cr, -w * 0.2 + off + w * 0.1, h * 0.62);
        cairo_line_to(cr, w * 1.1 + off + w * 0.1, h * 0.02);
        cairo_line_to(cr, w * 1.1 + off, h * 0.02);
        cairo_close_path(cr);
        Color band = i == 0 ? team.trim : team.headgear;
        band.a = 0.55f;
        c.SetColor(band);
        cairo_fill(cr);
    }
    cairo_restore(cr);
    // The foot of the card is left for the side's name, which the screens write at their own size.
    Shirt(c, w / 2, h * 0.40, w * 0.64, team.shirt, team.trim, ui_.kitRim);
    // Chosen against the shirt, not the card, because the label sits on the chest.
    c.SetColor(InkOn(team.shirt));
    c.CentredText(label, w / 2, h * 0.45, h * 0.12, w * 0.34);
    return c.ToPicture(0.5f, 0.5f, 100);
}

Picture StoreItemPainter::RemoveAds() const {
    Canvas c(ui_.cardWidth, ui_.cardHeight);
    if (c.cr() == nullptr) return c.ToPicture(0.5f, 0.5f, 100);
    cairo_t* cr = c.cr();
    const double w = c.width(), h = c.height();
    CardBase(c, Mix(ui_.grey, Color::White(), 0.3f), Mix(ui_.grey, Color::Black(), 0.4f), ui_.gold);
    // A screen with "AD" on it, struck through.
    c.RoundedRect(w * 0.2, h * 0.2, w * 0.6, h * 0.38, w * 0.05);
    c.SetColor(Color{0.12f, 0.14f, 0.2f, 1});
    cairo_fill_preserve(cr);
    c.SetColor(Color::White());
    cairo_set_line_width(cr, w * 0.025);
    cairo_stroke(cr);
    c.SetColor(Color::White());
    c.CentredText("AD", w / 2, h * 0.39, h * 0.14, w * 0.5);
    cairo_new_path(cr);
    // A new path comes first because an arc would otherwise be joined by a line to any current
    // point. The angle is just over a full turn, so the ring closes.
    cairo_arc(cr, w / 2, h * 0.39, w * 0.33, 0, 6.2832);
    c.SetColor(ui_.red);
    cairo_set_line_width(cr, w * 0.06);
    cairo_stroke(cr);
    // 0.23 w both across and down is about 0.325 w from the centre, so the bar's ends meet the
    // ring of radius 0.33 w.
    cairo_move_to(cr, w / 2 - w * 0.23, h * 0.39 - w * 0.23);
    cairo_line_to(cr, w / 2 + w * 0.23, h * 0.39 + w * 0.23);
    cairo_stroke(cr);
    return c.ToPicture(0.5f, 0.5f, 100);
}

Picture StoreItemPainter::DivePack(int dives) const {
    Canvas c(ui_.cardWidth, ui_.cardHeight);
    if (c.cr() == nullptr) return c.ToPicture(0.5f, 0.5f, 100);
    const double w = c.width(), h = c.height();
    CardBase(c, Mix(ui_.dive, Color::White(), 0.3f), ui_.diveDark, Color::White());
    // At most three tokens are drawn, while the label keeps the true number: 8 dives show three
    // tokens and "x8".
    const int shown = std::clamp(dives, 1, 3);
    // Runs backwards so that the first token, the leftmost and lowest, is painted last and lies on
    // top. Dividing by 2.0 keeps the row centred for an even count: two tokens sit at -0.08 w and
    // +0.08 w.
    for (int i = shown - 1; i >= 0; --i) {
        icons_.DiveToken(c, w / 2 + (i - (shown - 1) / 2.0) * w * 0.16, h * 0.38 - i * h * 0.02, w * 0.24);
    }
    std::string label = "x";
    label += std::to_string(dives);
    // A dark copy 2 pixels down and right goes under the white label as its shadow.
    c.SetColor(Color{0, 0, 0, 0.35f});
    c.CentredText(label, w / 2 + 2, h * 0.74 + 2, h * 0.2, w * 0.7);
    c.SetColor(Color::White());
    c.CentredText(label, w / 2, h * 0.74, h * 0.2, w * 0.7);
    return c.ToPicture(0.5f, 0.5f, 100);
}

Picture StoreItemPainter::PrizeCover(bool team) const {
    Canvas c(ui_.cardWidth, ui_.cardHeight);
    if (c.cr() == nullptr) return c.ToPicture(0.5f, 0.5f, 100);
    const double w = c.width(), h = c.height();
    CardBase(c, Mix(ui_.orange, Color::White(), 0.2f), Mix(ui_.orange, Color::Black(), 0.35f), ui_.gold);
    if (team) {
        // The shirt's grey is fixed, so the cover doesn't give away which side is inside.
        Shirt(c, w / 2, h * 0.42, w * 0.6, Color{0.85f, 0.85f, 0.88f, 1}, ui_.gold, ui_.kitRim);
    } else {
        icons_.DiveToken(c, w / 2, h * 0.42, w * 0.3);
    }
    c.SetColor(Color{0, 0, 0, 0.3f});
    c.CentredText("?", w / 2 + 3, h * 0.47 + 3, h * 0.22, w);
    c.SetColor(Color::White());
    c.CentredText("?", w / 2, h * 0.47, h * 0.22, w);
    return c.ToPicture(0.5f, 0.5f, 100);
}

Picture StoreItemPainter::CoinPile() const {
    Canvas c(ui_.cardWidth, ui_.cardHeight);
    if (c.cr() == nullptr) return c.ToPicture(0.5f, 0.5f, 100);
    const double w = c.width(), h = c.height();
    CardBase(c, Mix(ui_.gold, Color::White(), 0.2f), ui_.goldDark, Color::White());
    const double r = w * 0.17;
    icons_.Coin(c, w * 0.34, h * 0.5, r);
    icons_.Coin(c, w * 0.66, h * 0.5, r);
    // Drawn last to lie over the lower two, which themselves overlap slightly: centres 0.32 w
    // apart against a diameter of 0.34 w.
    icons_.Coin(c, w * 0.5, h * 0.36, r);
    return c.ToPicture(0.5f, 0.5f, 100);
}
