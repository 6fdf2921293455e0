/*
 * Paints buttons, plates, ribbons, meter bars, icon glyphs and a pointing hand with cairo, each
 * call onto a fresh Canvas that it turns into a Picture. Coordinates are mostly fractions of the
 * canvas, so the art follows the sizes set by the style or the caller. Each painter returns early
 * with the unpainted canvas when there is no cairo context. Painting goes from back to front:
 * shapes join cairo's current path, a plain fill or stroke paints and empties it, and the preserve
 * variants keep it for a rim. The painters share only the style, which they read and never change.
 */
#include "ui/art/FurniturePainter.h"

#include <cmath>
#include <numbers>

#include "platform/art/Canvas.h"

namespace {

constexpr double TAU = 2 * std::numbers::pi;

// Multiplies the colour channels by k and leaves alpha alone. The cap at 1 matters when k
// lightens: a channel of 0.9 at 1.2 would be 1.08 and becomes 1.
Color Scaled(const Color& c, float k) {
    return {std::min(1.0f, c.r * k), std::min(1.0f, c.g * k), std::min(1.0f, c.b * k), c.a};
}

// Paints a button's face: a vertical gradient, a white rim, and a sheen when it is not pressed. It
// uses the context unchecked, so the caller must have ruled out null. A pressed face is darker
// throughout, at 0.85 to 0.7 of the base instead of 1.2 to 0.9.
void Gloss(const Canvas& c, const Color& base, double x, double y, double w, double h, double r,
           bool pressed) {
    cairo_t* cr = c.cr();
    const Color top = pressed ? Scaled(base, 0.85f) : Scaled(base, 1.2f);
    const Color bottom = pressed ? Scaled(base, 0.7f) : Scaled(base, 0.9f);
    c.RoundedRect(x, y, w, h, r);
    // Both ends have the same x, so the shade changes only with height, and it starts at y so that
    // it moves with a face that has sunk.
    cairo_pattern_t* g = cairo_pattern_create_linear(0, y, 0, y + h);
    cairo_pattern_add_color_stop_rgb(g, 0, top.r, top.g, top.b);
    cairo_pattern_add_color_stop_rgb(g, 1, bottom.r, bottom.g, bottom.b);
    cairo_set_source(cr, g);
    cairo_fill_preserve(cr);
    // The context holds its own reference to the pattern, so ours can be dropped while the pattern
    // is still the source.
    cairo_pattern_destroy(g);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.9);
    // The stroke is centred on the outline, half of it outside the face. The floor of 2 takes over
    // for faces under 40 pixels high.
    cairo_set_line_width(cr, std::max(2.0, h * 0.05));
    cairo_stroke(cr);
    if (!pressed) {
        // The sheen covers the face from 8% to 44% of its height, inset 6% at each side so that it
        // stays clear of the rim.
        c.RoundedRect(x + w * 0.06, y + h * 0.08, w * 0.88, h * 0.36, r * 0.7);
        cairo_set_source_rgba(cr, 1, 1, 1, 0.22);
        cairo_fill(cr);
    }
}

// A ribbon's folded tail, as a closed path: at the left end of a w by h picture, or mirrored at the right.
void TraceRibbonTail(cairo_t* cr, double w, double h, bool right) {
    // Mirrors by measuring from the other edge: on a width of 512, the point 51.2 from the left
    // lands at 460.8.
    const auto x = [&](double fromLeft) { return right ? w - fromLeft : fromLeft; };
    cairo_move_to(cr, x(0), h * 0.3);
    cairo_line_to(cr, x(w * 0.1), h * 0.3);
    cairo_line_to(cr, x(w * 0.1), h * 0.9);
    cairo_line_to(cr, x(0), h * 0.9);
    // This point lies inside the outer edge and cuts the notch in the ribbon's end. The path is
    // only traced here; the caller picks the colour and fills it.
    cairo_line_to(cr, x(w * 0.04), h * 0.6);
    cairo_close_path(cr);
}

}  // namespace

// The face is painted over a darker copy of itself set one lip lower, which shows beneath it as
// the button's thickness. At a height of 96 the lip is 9.6, so the face starts at 4.8 when raised
// and at 14.4 when pressed, where the copy would have been.
Picture FurniturePainter::Button(const Color& colour, bool pressed) const {
    Canvas c(ui_.buttonWidth, ui_.buttonHeight);
    if (c.cr() == nullptr) return c.ToPicture(0.5f, 0.5f, 100);
    const double w = c.width(), h = c.height();
    const double lip = h * 0.1;
    const double r = h * 0.32;
    // The pressed look sinks onto its lip, so the label moves down with it.
    if (!pressed) {
        c.RoundedRect(w * 0.03, h * 0.05 + lip, w * 0.94, h * 0.86, r);
        c.SetColor(Scaled(colour, 0.55f));
        cairo_fill(c.cr());
    }
    Gloss(c, colour, w * 0.03, h * 0.05 + (pressed ? lip : 0), w * 0.94, h * 0.86, r, pressed);
    // The pivot is the middle, at 100 pixels to a unit, so a button 256 pixels wide is 2.56 units
    // wide.
    return c.ToPicture(0.5f, 0.5f, 100);
}

// The round counterpart of Button: a darker disc below for thickness, then the face, which drops
// by the same 5% of the size when pressed. At size 96 the radius is 40.32 and the drop 4.8.
Picture FurniturePainter::RoundButton(const Color& colour, bool pressed) const {
    Canvas c(ui_.iconSize, ui_.iconSize);
    cairo_t* cr = c.cr();
    if (cr == nullptr) return c.ToPicture(0.5f, 0.5f, 100);
    const double s = c.width();
    const double r = s * 0.42;
    const double drop = pressed ? s * 0.05 : 0;
    if (!pressed) {
        cairo_arc(cr, s / 2, s / 2 + s * 0.05, r, 0, TAU);
        c.SetColor(Scaled(colour, 0.55f));
        cairo_fill(cr);
    }
    cairo_arc(cr, s / 2, s / 2 + drop, r, 0, TAU);
    // The gradient is fixed to the raised position and does not follow the drop. Cairo carries a
    // gradient's end colour on past its end, so the foot of a pressed disc is plain bottom colour.
    cairo_pattern_t* g = cairo_pattern_create_linear(0, s / 2 - r, 0, s / 2 + r);
    const Color top = pressed ? Scaled(colour, 0.85f) : Scaled(colour, 1.2f);
    const Color bottom = pressed ? Scaled(colour, 0.7f) : Scaled(colour, 0.9f);
    cairo_pattern_add_color_stop_rgb(g, 0, top.r, top.g, top.b);
    cairo_pattern_add_color_stop_rgb(g, 1, bottom.r, bottom.g, bottom.b);
    cairo_set_source(cr, g);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(g);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.9);
    cairo_set_line_width(cr, s * 0.04);
    cairo_stroke(cr);
    return c.ToPicture(0.5f, 0.5f, 100);
}

// A panel of any size the caller asks for. Margin, corner and rim follow the shorter side, so a
// long thin plate keeps even edges: at 400 by 200 the margin is 8, the corner radius 36 and the
// rim 8.
Picture FurniturePainter::Plate(int width, int height) const {
    Canvas c(width, height);
    if (c.cr() == nullptr) return c.ToPicture(0.5f, 0.5f, 100);
    const double w = c.width(), h = c.height();
    // The rim is centred on this inset, so from a shorter side of 50 upwards half of the margin
    // stays clear outside it.
    const double m = std::min(w, h) * 0.04;
    c.RoundedRect(m, m, w - 2 * m, h - 2 * m, std::min(w, h) * 0.18);
    c.SetColor(ui_.plate);
    cairo_fill_preserve(c.cr());
    c.SetColor(ui_.plateEdge);
    cairo_set_line_width(c.cr(), std::max(2.0, std::min(w, h) * 0.04));
    cairo_stroke(c.cr());
    return c.ToPicture(0.5f, 0.5f, 100);
}

Picture FurniturePainter::Banner(std::string_view text, const Color& colour) const {
    Canvas c(ui_.bannerWidth, ui_.bannerHeight);
    cairo_t* cr = c.cr();
    if (cr == nullptr) return c.ToPicture(0.5f, 0.5f, 100);
    const double w = c.width(), h = c.height();
    // A ribbon: a slanted band with folded tails.
    cairo_new_path(cr);
    // Both tails go into one path and are filled together. They are traced in opposite directions,
    // which does no harm because they do not overlap.
    TraceRibbonTail(cr, w, h, false);
    TraceRibbonTail(cr, w, h, true);
    c.SetColor(Scaled(colour, 0.6f));
    cairo_fill(cr);
    // The band starts at 6% of the width while the tails reach in to 10%, so it hides their inner
    // ends and they seem to pass behind it.
    c.RoundedRect(w * 0.06, h * 0.12, w * 0.88, h * 0.66, h * 0.12);
    c.SetColor(colour);
    cairo_fill_preserve(cr);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.95);
    cairo_set_line_width(cr, h * 0.05);
    cairo_stroke(cr);
    // The shadow goes down first, 3 pixels right and below, and the words over it. Their centre at
    // 0.45 of the height is the middle of the band, which runs from 0.12 to 0.78.
    c.SetColor(ui_.textShadow);
    c.CentredText(text, w / 2 + 3, h * 0.45 + 3, h * 0.42, w * 0.8);
    c.SetColor(ui_.text);
    c.CentredText(text, w / 2, h * 0.45, h * 0.42, w * 0.8);
    return c.ToPicture(0.5f, 0.5f, 100);
}

Picture FurniturePainter::HalfBanner(std::string_view text, const Color& colour, bool leftHalf) const {
    Canvas c(ui_.bannerWidth, ui_.bannerHeight);
    cairo_t* cr = c.cr();
    if (cr == nullptr) return c.ToPicture(0.5f, 0.5f, 100);
    const double w = c.width(), h = c.height();
    cairo_save(cr);
    // Drawn as the left half; the right half is its mirror image (but for the words).
    if (!leftHalf) {
        // Together these send x to w - x. The translation has to come first; after the flip it
        // would move the drawing off the canvas.
        cairo_translate(cr, w, 0);
        cairo_scale(cr, -1, 1);
    }
    cairo_new_path(cr);
    TraceRibbonTail(cr, w, h, false);
    c.SetColor(Scaled(colour, 0.6f));
    cairo_fill(cr);
    // The band goes on past the inner edge: its rim runs on into the other half's.
    cairo_rectangle(cr, 0, 0, w, h);
    cairo_clip(cr);
    // The band runs to 1.26 of the width, so its far rim and round corners fall outside the clip
    // and the inner edge is left open.
    c.RoundedRect(w * 0.06, h * 0.12, w * 1.2, h * 0.66, h * 0.12);
    c.SetColor(colour);
    cairo_fill_preserve(cr);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.95);
    cairo_set_line_width(cr, h * 0.05);
    cairo_stroke(cr);
    // Ends both the mirroring and the clip before any text is drawn, so the right half's words
    // read forwards and its shadow falls to the right as the left half's does.
    cairo_restore(cr);
    // The words sit close to where the halves meet, so that met they read as one title ("GAME OVER"
    // a word space apart), each kept within its own half.
    const double x = leftHalf ? w * 0.8 : w * 0.2;
    // Each word has 0.38 of the width about its centre. In the left half that is 0.61 to 0.99,
    // just short of the inner edge, and the right half is the reverse.
    c.SetColor(ui_.textShadow);
    c.CentredText(text, x + 3, h * 0.45 + 3, h * 0.46, w * 0.38);
    c.SetColor(ui_.text);
    c.CentredText(text, x, h * 0.45, h * 0.46, w * 0.38);
    return c.ToPicture(0.5f, 0.5f, 100);
}

Picture FurniturePainter::Bar(const Color& colour) const {
    Canvas c(ui_.iconSize / 3, ui_.iconSize * 2);
    // The empty picture keeps the same foot pivot as the painted one, so callers can place either
    // alike.
    if (c.cr() == nullptr) return c.ToPicture(0.5f, 0.0f, 100);
    const double w = c.width(), h = c.height();
    // The inset is taken from the width on all four sides, which keeps the margin even on a tall
    // bar: 3.2 pixels on a canvas of 32 by 192.
    c.RoundedRect(w * 0.1, w * 0.1, w * 0.8, h - w * 0.2, w * 0.35);
    c.SetColor(colour);
    cairo_fill_preserve(c.cr());
    cairo_set_source_rgba(c.cr(), 1, 1, 1, 0.85);
    cairo_set_line_width(c.cr(), std::max(1.5, w * 0.08));
    cairo_stroke(c.cr());
    // Meters fill upwards from their foot.
    return c.ToPicture(0.5f, 0.0f, 100);
}

// Chooses the drawing by exact name and gives back an empty Picture for a name it does not know.
// The pen set up here is the default for each glyph, and some branches change its width for their
// own strokes. Glyphs are white on a transparent ground.
Picture FurniturePainter::Glyph(std::string_view glyph) const {
    Canvas c(ui_.iconSize, ui_.iconSize);
    cairo_t* cr = c.cr();
    if (cr == nullptr) return c.ToPicture(0.5f, 0.5f, 100);
    const double s = c.width();
    const double m = s / 2;
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_width(cr, s * 0.09);
    // Adds a separate segment to the path without painting it, so several can share one stroke.
    const auto line = [cr](double x0, double y0, double x1, double y1) {
        cairo_move_to(cr, x0, y0);
        cairo_line_to(cr, x1, y1);
    };
    // Adds a closed polygon to the path; the first point has to be a move, or the shape would be
    // joined to whatever was traced before it.
    const auto poly = [cr](std::initializer_list<std::pair<double, double>> pts) {
        bool first = true;
        for (auto [x, y] : pts) {
            if (first)
                cairo_move_to(cr, x, y);
            else
                cairo_line_to(cr, x, y);
            first = false;
        }
        cairo_close_path(cr);
    };
    if (glyph == "pause") {
        c.RoundedRect(s * 0.28, s * 0.22, s * 0.15, s * 0.56, s * 0.04);
        c.RoundedRect(s * 0.57, s * 0.22, s * 0.15, s * 0.56, s * 0.04);
        cairo_fill(cr);
    } else if (glyph == "play") {
        poly({{s * 0.34, s * 0.2}, {s * 0.78, m}, {s * 0.34, s * 0.8}});
        cairo_fill(cr);
    } else if (glyph == "back") {
        line(s * 0.72, m, s * 0.3, m);
        cairo_stroke(cr);
        poly({{s * 0.18, m}, {s * 0.44, s * 0.26}, {s * 0.44, s * 0.74}});
        cairo_fill(cr);
    } else if (glyph == "settings") {
        for (int i = 0; i < 8; ++i) {
            // Eight teeth, 45 degrees apart. Their inner ends at 0.2 are covered by the disc of
            // radius 0.22 drawn next.
            const double a = i * TAU / 8;
            line(m + std::cos(a) * s * 0.2, m + std::sin(a) * s * 0.2, m + std::cos(a) * s * 0.34,
                 m + std::sin(a) * s * 0.34);
        }
        cairo_stroke(cr);
        cairo_arc(cr, m, m, s * 0.22, 0, TAU);
        cairo_fill(cr);
        // CLEAR erases to transparent, so the hub is a real hole that shows the button behind.
        // OVER must be put back for normal painting.
        cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
        cairo_arc(cr, m, m, s * 0.09, 0, TAU);
        cairo_fill(cr);
        cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    } else if (glyph == "store") {
        poly({{s * 0.2, s * 0.3}, {s * 0.8, s * 0.3}, {s * 0.7, s * 0.6}, {s * 0.3, s * 0.6}});
        cairo_fill(cr);
        line(s * 0.1, s * 0.22, s * 0.2, s * 0.3);
        cairo_stroke(cr);
        // Each wheel is filled by itself, because an arc added to an open path is joined to it by
        // a straight line.
        cairo_arc(cr, s * 0.35, s * 0.74, s * 0.07, 0, TAU);
        cairo_fill(cr);
        cairo_arc(cr, s * 0.65, s * 0.74, s * 0.07, 0, TAU);
        cairo_fill(cr);
    } else if (glyph == "leaderboard") {
        // The three bars differ in height but all stand on 0.8 of the size, for example 0.25 +
        // 0.55.
        cairo_rectangle(cr, s * 0.17, s * 0.5, s * 0.2, s * 0.3);
        cairo_rectangle(cr, s * 0.4, s * 0.25, s * 0.2, s * 0.55);
        cairo_rectangle(cr, s * 0.63, s * 0.4, s * 0.2, s * 0.4);
        cairo_fill(cr);
    } else if (glyph == "share") {
        // These are fractions of the size, multiplied up when drawn, so the middle is written as m
        // / s, which is 0.5.
        const double pts[3][2] = {{0.7, 0.24}, {0.3, m / s}, {0.7, 0.76}};
        line(s * 0.7, s * 0.24, s * 0.3, m);
        line(s * 0.3, m, s * 0.7, s * 0.76);
        cairo_stroke(cr);
        for (const auto& p : pts) {
            cairo_arc(cr, s * p[0], s * p[1], s * 0.11, 0, TAU);
            cairo_fill(cr);
        }
    } else if (glyph == "sound" || glyph == "mute") {
        poly({{s * 0.16, s * 0.4},
              {s * 0.3, s * 0.4},
              {s * 0.5, s * 0.22},
              {s * 0.5, s * 0.78},
              {s * 0.3, s * 0.6},
              {s * 0.16, s * 0.6}});
        cairo_fill(cr);
        if (glyph == "sound") {
            // Angles are in radians from the right, so each wave spans about 52 degrees above and
            // below the level. The waves are stroked one by one so that no line joins them.
            cairo_arc(cr, s * 0.5, m, s * 0.16, -0.9, 0.9);
            cairo_stroke(cr);
            cairo_arc(cr, s * 0.5, m, s * 0.3, -0.9, 0.9);
            cairo_stroke(cr);
        } else {
            line(s * 0.62, s * 0.36, s * 0.86, s * 0.64);
            line(s * 0.86, s * 0.36, s * 0.62, s * 0.64);
            cairo_stroke(cr);
        }
    } else if (glyph == "tick") {
        cairo_set_line_width(cr, s * 0.13);
        cairo_move_to(cr, s * 0.2, s * 0.52);
        cairo_line_to(cr, s * 0.42, s * 0.74);
        cairo_line_to(cr, s * 0.8, s * 0.28);
        cairo_stroke(cr);
    } else if (glyph == "close") {
        cairo_set_line_width(cr, s * 0.12);
        line(s * 0.26, s * 0.26, s * 0.74, s * 0.74);
        line(s * 0.74, s * 0.26, s * 0.26, s * 0.74);
        cairo_stroke(cr);
    } else if (glyph == "lock") {
        c.RoundedRect(s * 0.24, s * 0.44, s * 0.52, s * 0.4, s * 0.06);
        cairo_fill(cr);
        // With y pointing down, the arc from pi to a full turn passes over the top, which gives
        // the shackle. Its round ends reach down into the body and leave no gap.
        cairo_arc(cr, m, s * 0.42, s * 0.16, std::numbers::pi, TAU);
        cairo_stroke(cr);
    } else if (glyph == "video") {
        c.RoundedRect(s * 0.14, s * 0.3, s * 0.48, s * 0.4, s * 0.06);
        cairo_fill(cr);
        // The lens starts at 0.64 and the body ends at 0.62, leaving a thin gap between them.
        poly({{s * 0.64, m}, {s * 0.86, s * 0.32}, {s * 0.86, s * 0.68}});
        cairo_fill(cr);
    } else if (glyph == "gift") {
        cairo_rectangle(cr, s * 0.2, s * 0.42, s * 0.6, s * 0.4);
        cairo_rectangle(cr, s * 0.16, s * 0.3, s * 0.68, s * 0.12);
        cairo_fill(cr);
        cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
        // Cuts the ribbon out of box and lid as a transparent strip; the bow's loops are drawn
        // only after OVER is back.
        cairo_rectangle(cr, s * 0.46, s * 0.3, s * 0.08, s * 0.52);
        cairo_fill(cr);
        cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
        cairo_set_line_width(cr, s * 0.06);
        cairo_arc(cr, s * 0.4, s * 0.22, s * 0.08, 0, TAU);
        cairo_stroke(cr);
        cairo_arc(cr, s * 0.6, s * 0.22, s * 0.08, 0, TAU);
        cairo_stroke(cr);
    } else if (glyph == "trophy") {
        cairo_move_to(cr, s * 0.28, s * 0.18);
        cairo_line_to(cr, s * 0.72, s * 0.18);
        cairo_curve_to(cr, s * 0.72, s * 0.5, s * 0.6, s * 0.58, m, s * 0.58);
        cairo_curve_to(cr, s * 0.4, s * 0.58, s * 0.28, s * 0.5, s * 0.28, s * 0.18);
        cairo_fill(cr);
        // The stem starts at 0.56, a little inside the cup, whose foot is at 0.58, so no seam
        // shows.
        cairo_rectangle(cr, s * 0.45, s * 0.56, s * 0.1, s * 0.16);
        cairo_rectangle(cr, s * 0.32, s * 0.72, s * 0.36, s * 0.1);
        cairo_fill(cr);
        cairo_set_line_width(cr, s * 0.06);
        cairo_arc(cr, s * 0.26, s * 0.3, s * 0.1, std::numbers::pi * 0.5, std::numbers::pi * 1.5);
        cairo_stroke(cr);
        // The right handle has to run the other way: a plain arc between these angles would go
        // round by the left.
        cairo_arc_negative(cr, s * 0.74, s * 0.3, s * 0.1, std::numbers::pi * 0.5, -std::numbers::pi * 0.5);
        cairo_stroke(cr);
    } else if (glyph == "tap") {
        cairo_arc(cr, m, s * 0.42, s * 0.12, 0, TAU);
        cairo_fill(cr);
        cairo_set_line_width(cr, s * 0.05);
        cairo_arc(cr, m, s * 0.42, s * 0.24, 0, TAU);
        cairo_stroke(cr);
        // With y pointing down, this stretch is the lower part of the circle, cut 0.3 radians
        // short of level at each end.
        cairo_arc(cr, m, s * 0.42, s * 0.36, 0.3, std::numbers::pi - 0.3);
        cairo_stroke(cr);
    } else if (glyph == "swipe") {
        line(s * 0.16, m, s * 0.72, m);
        cairo_stroke(cr);
        // The arrowhead begins at 0.62 and the shaft ends at 0.72, so the head hides the shaft's
        // round end.
        poly({{s * 0.86, m}, {s * 0.62, s * 0.3}, {s * 0.62, s * 0.7}});
        cairo_fill(cr);
        cairo_set_line_width(cr, s * 0.04);
        line(s * 0.2, s * 0.34, s * 0.5, s * 0.34);
        line(s * 0.2, s * 0.66, s * 0.5, s * 0.66);
        cairo_stroke(cr);
    } else if (glyph == "star") {
        for (int i = 0; i < 10; ++i) {
            // Starts straight up and moves 36 degrees a step. Even steps are the points at 0.4 of
            // the size and odd ones the notches at 0.17.
            const double a = -std::numbers::pi / 2 + i * TAU / 10;
            const double r = (i % 2 == 0 ? 0.4 : 0.17) * s;
            if (i == 0)
                cairo_move_to(cr, m + std::cos(a) * r, m + std::sin(a) * r);
            else
                cairo_line_to(cr, m + std::cos(a) * r, m + std::sin(a) * r);
        }
        cairo_close_path(cr);
        cairo_fill(cr);
    } else {
        return {};
    }
    return c.ToPicture(0.5f, 0.5f, 100);
}

Picture FurniturePainter::PointingHand() const {
    // Drawn on a 130 x 72 grid and scaled to the icon size.
    const double k = ui_.iconSize / 60.0;
    // At an icon size of 96 the scale is 1.6 and the canvas 208 by 115, the fraction being cut
    // off.
    Canvas c(static_cast<int>(130 * k), static_cast<int>(72 * k));
    cairo_t* cr = c.cr();
    if (cr == nullptr) return c.ToPicture(0.5f, 0.5f, 100);
    cairo_scale(cr, k, k);
    // Comes after the scaling, so it counts in grid units: the parts' heights from 21 to 93 fall
    // on the canvas. The fist with its rim spans 21.5 to 92.5 and just fits.
    cairo_translate(cr, 0, -21);
    struct Part {
        double x, y, w, h, r;
    };
    // The finger, the fist, the three curled fingers and the thumb over them.
    const Part parts[] = {{66, 30, 60, 22, 11},  {22, 26, 66, 62, 18}, {70, 52, 30, 13, 6.5},
                          {70, 64, 28, 13, 6.5}, {68, 76, 24, 12, 6},  {40, 44, 46, 14, 7}};
    // Puts all the parts into one path. It is called twice because the stroke empties the path
    // before the fill.
    const auto shapes = [&] {
        for (const Part& p : parts) c.RoundedRect(p.x, p.y, p.w, p.h, p.r);
    };
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // The rim first and the glove over it, so that only the outer edge shows.
    shapes();
    c.SetColor(Color::FromHex("#14233C"));
    // Only the outer half of the stroke survives the white fill, so the rim shows 4.5 grid units
    // wide.
    cairo_set_line_width(cr, 9);
    cairo_stroke(cr);
    shapes();
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_fill(cr);
    // The creases between the curled fingers and under the thumb.
    c.SetColor(Color::FromHex("#14233C"));
    cairo_set_line_width(cr, 2.5);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // The first is the top of the upper curled finger; the others halve the overlaps of
    // neighbours, such as 64 to 65.
    for (const double y : {52.0, 64.5, 76.5}) {
        cairo_move_to(cr, 74, y);
        cairo_line_to(cr, 96, y);
    }
    cairo_move_to(cr, 44, 58);
    cairo_line_to(cr, 82, 58);
    cairo_stroke(cr);
    // The cuff, in the game's gold.
    c.RoundedRect(4, 30, 22, 54, 6);
    // Drawn last so that it covers the fist's left edge, from 22 to 26.
    c.SetColor(ui_.gold);
    cairo_fill_preserve(cr);
    c.SetColor(Color::FromHex("#14233C"));
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    return c.ToPicture(0.5f, 0.5f, 100);
}
