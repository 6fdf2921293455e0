/*
 * Draws the commentator on a fixed canvas of 256 by 320, back to front, so later shapes cover
 * earlier ones. The mood changes the arms, the mouth and the microphone: 1 raises one arm and
 * gives a thumbs-up, 2 raises both arms, 3 shouts into a hand-held microphone, and other values
 * give the plain smiling pose. Fill and Arm share the cairo context with Paint and use up its
 * current path, which is why the order of calls matters.
 */
#include "ui/art/CommentatorPainter.h"

#include <numbers>

#include "platform/art/Canvas.h"

namespace {

constexpr double TAU = 2 * std::numbers::pi;
const Color INK = Color::FromHex("#1A1A1A");
const Color SKIN = Color::FromHex("#E0AC69");
const Color HAIR = Color::FromHex("#3B2414");
const Color JACKET = Color::FromHex("#7B2FBE");

// Fills the current path and then strokes its edge. The stroke clears the path, so the next shape
// starts fresh.
void Fill(const Canvas& c, const Color& fill, double outline) {
    c.SetColor(fill);
    cairo_fill_preserve(c.cr());
    c.SetColor(INK);
    cairo_set_line_width(c.cr(), outline);
    cairo_stroke(c.cr());
}

// Draws a sleeve through three points, with a hand at the last one. The wide dark stroke under the
// narrower jacket stroke leaves the outline: for a width of 26, 31 under 26 shows 2.5 on each
// side, the same width as the hand's edge.
void Arm(const Canvas& c, double x0, double y0, double x1, double y1, double x2, double y2, double w) {
    cairo_t* cr = c.cr();
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_move_to(cr, x0, y0);
    cairo_line_to(cr, x1, y1);
    cairo_line_to(cr, x2, y2);
    c.SetColor(INK);
    cairo_set_line_width(cr, w + 5);
    cairo_stroke_preserve(cr);
    c.SetColor(JACKET);
    cairo_set_line_width(cr, w);
    cairo_stroke(cr);
    cairo_arc(cr, x2, y2, w * 0.62, 0, TAU);
    Fill(c, SKIN, 2.5);
}

}  // namespace

Picture CommentatorPainter::Paint(int mood) const {
    Canvas c(256, 320);
    cairo_t* cr = c.cr();
    if (cr == nullptr) return c.ToPicture(0.5f, 0.5f, 100);
    const double cx = 128;
    const double line = 3;

    // Arms behind the body for the raised poses.
    if (mood == 2) {
        // The two arms mirror each other about x = 128: the shoulders at 70 and 186 both lie 58
        // away.
        Arm(c, 70, 230, 40, 170, 50, 105, 26);
        Arm(c, 186, 230, 216, 170, 206, 105, 26);
    } else if (mood == 1) {
        Arm(c, 186, 230, 222, 175, 214, 112, 26);
    }
    // Body: a jacket with the game's colours and a collar.
    cairo_new_path(cr);
    cairo_move_to(cr, cx - 78, 320);
    cairo_curve_to(cr, cx - 80, 240, cx - 60, 215, cx, 212);
    cairo_curve_to(cr, cx + 60, 215, cx + 80, 240, cx + 78, 320);
    cairo_close_path(cr);
    Fill(c, JACKET, line);
    cairo_new_path(cr);
    cairo_move_to(cr, cx - 26, 214);
    cairo_line_to(cr, cx, 250);
    cairo_line_to(cr, cx + 26, 214);
    cairo_close_path(cr);
    Fill(c, Color::White(), line);
    cairo_new_path(cr);
    cairo_move_to(cr, cx - 7, 230);
    cairo_line_to(cr, cx + 7, 230);
    cairo_line_to(cr, cx + 4, 270);
    cairo_line_to(cr, cx - 4, 270);
    cairo_close_path(cr);
    Fill(c, ui_.gold, 2);

    // Head: big and round, with a tuft of hair.
    cairo_new_path(cr);
    cairo_arc(cr, cx, 130, 78, 0, TAU);
    Fill(c, SKIN, line);
    cairo_new_path(cr);
    // With y pointing down, this arc runs over the top of the head. Its highest point is 118 - 80
    // = 38, against 130 - 78 = 52 for the head, so the hair stands 14 above it. The curves then
    // return along the fringe.
    cairo_arc(cr, cx, 118, 80, std::numbers::pi * 1.05, std::numbers::pi * 1.95);
    cairo_curve_to(cr, cx + 50, 70, cx + 20, 80, cx, 62);
    cairo_curve_to(cr, cx - 20, 80, cx - 50, 70, cx - 77, 95);
    cairo_close_path(cr);
    Fill(c, HAIR, line);
    // Ears with the headset's cups and the band over the hair.
    for (int side : {-1, 1}) {
        cairo_new_path(cr);
        cairo_arc(cr, cx + side * 80, 136, 17, 0, TAU);
        Fill(c, Color::FromHex("#2B2B2B"), line);
    }
    cairo_new_path(cr);
    // The band shares the head's centre. At radius 84 and width 8 its inner edge lies at 80, just
    // outside the head's 78.
    cairo_arc(cr, cx, 130, 84, std::numbers::pi * 1.08, std::numbers::pi * 1.92);
    c.SetColor(Color::FromHex("#2B2B2B"));
    cairo_set_line_width(cr, 8);
    cairo_stroke(cr);

    // Eyes: white with big pupils, and brows raised in delight.
    for (int side : {-1, 1}) {
        cairo_new_path(cr);
        cairo_save(cr);
        cairo_translate(cr, cx + side * 28, 122);
        cairo_scale(cr, 1.0, 1.25);
        cairo_arc(cr, 0, 0, 15, 0, TAU);
        // Restoring before the fill undoes the stretch, so the eye is 1.25 times as tall as wide
        // but its outline stays even.
        cairo_restore(cr);
        Fill(c, Color::White(), 2.5);
        cairo_new_path(cr);
        // The shift of 3 is not multiplied by side, so both pupils look the same way instead of
        // crossing.
        cairo_arc(cr, cx + side * 28 + 3, 125, 7, 0, TAU);
        c.SetColor(INK);
        cairo_fill(cr);
        cairo_arc(cr, cx + side * 28 + 5, 121, 2.5, 0, TAU);
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_fill(cr);
        cairo_move_to(cr, cx + side * 16, 96);
        cairo_curve_to(cr, cx + side * 24, 90, cx + side * 34, 90, cx + side * 42, 96);
        c.SetColor(HAIR);
        cairo_set_line_width(cr, 5);
        cairo_stroke(cr);
    }
    // Cheeks and a wide open smile.
    for (int side : {-1, 1}) {
        cairo_arc(cr, cx + side * 52, 152, 11, 0, TAU);
        cairo_set_source_rgba(cr, 0.95, 0.4, 0.4, 0.35);
        cairo_fill(cr);
    }
    cairo_new_path(cr);
    const double mouthY = 156;
    if (mood == 3) {
        cairo_save(cr);
        // The stretched circle reaches from 142 to 190, with room for the tongue centred at 180.
        cairo_translate(cr, cx, mouthY + 10);
        cairo_scale(cr, 1.0, 1.2);
        cairo_arc(cr, 0, 0, 20, 0, TAU);
        cairo_restore(cr);
    } else {
        cairo_move_to(cr, cx - 34, mouthY);
        cairo_curve_to(cr, cx - 20, mouthY + 40, cx + 20, mouthY + 40, cx + 34, mouthY);
        cairo_close_path(cr);
    }
    Fill(c, Color::FromHex("#7A1F1F"), 2.5);
    cairo_new_path(cr);
    // Only the upper half of the circle is traced, and the fill closes it with a straight lower
    // edge.
    cairo_arc(cr, cx, mouthY + (mood == 3 ? 24 : 22), 11, std::numbers::pi, TAU);
    c.SetColor(Color::FromHex("#E86A6A"));
    cairo_fill(cr);

    // The microphone boom from the headset, or a hand-held microphone when shouting.
    if (mood == 3) {
        // Drawn after the body and face, so this arm and its microphone lie in front, unlike the
        // raised arms.
        Arm(c, 70, 240, 78, 215, 100, 190, 26);
        cairo_new_path(cr);
        c.RoundedRect(92, 150, 16, 46, 6);
        Fill(c, Color::FromHex("#444444"), 2.5);
        cairo_new_path(cr);
        cairo_arc(cr, 100, 150, 14, 0, TAU);
        Fill(c, Color::FromHex("#888888"), 2.5);
    } else {
        cairo_move_to(cr, cx - 80, 146);
        cairo_curve_to(cr, cx - 78, 176, cx - 60, 184, cx - 42, 180);
        c.SetColor(Color::FromHex("#2B2B2B"));
        cairo_set_line_width(cr, 5);
        cairo_stroke(cr);
        cairo_arc(cr, cx - 40, 180, 8, 0, TAU);
        Fill(c, Color::FromHex("#444444"), 2);
    }
    if (mood == 1) {
        // A thumbs-up in front of the chest.
        Arm(c, 70, 240, 60, 270, 96, 262, 26);
        cairo_new_path(cr);
        // The thumb is centred on the hand at x = 96 and rises above it from 260 to 236,
        // overlapping the fist so no gap shows.
        c.RoundedRect(90, 236, 12, 24, 6);
        Fill(c, SKIN, 2.5);
    }
    return c.ToPicture(0.5f, 0.5f, 100);
}
