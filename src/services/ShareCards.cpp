/*
 * Paints a share card with Cairo on an 800 by 600 canvas and returns it as a picture. Paint works
 * from back to front, sky, field, pitch, stumps, ball and then the lettering, so the order of the
 * steps decides what covers what. The two cards differ only in the line on the bottom plate.
 */
#include "services/ShareCards.h"

#include <cmath>

#include "platform/art/Canvas.h"

namespace ShareCards {

namespace {

constexpr int WIDTH = 800;
constexpr int HEIGHT = 600;

void Ball(const Canvas& c, double x, double y, double r) {
    cairo_t* cr = c.cr();
    c.SetColor(Color::FromHex("#C8202B"));
    cairo_arc(cr, x, y, r, 0, 2 * M_PI);
    cairo_fill(cr);
    c.SetColor(Color::FromHex("#F4E6C8"));
    cairo_set_line_width(cr, r * 0.08);
    for (double side : {-1.0, 1.0}) {
        cairo_new_path(cr);
        cairo_arc(cr, x + side * r * 1.55, y, r * 1.25, M_PI - 0.75, M_PI + 0.75);
        if (side < 0) {
            // The arc just laid faces the wrong way for the left seam, so it is dropped and one
            // mirrored about the ball's centre takes its place. Each seam comes within 0.3 r of
            // the centre (1.55 r - 1.25 r).
            cairo_new_path(cr);
            cairo_arc(cr, x - r * 1.55, y, r * 1.25, -0.75, 0.75);
        }
        cairo_stroke(cr);
    }
}

// Here x is the middle stump's centre, y the ground and h the height. At h = 72 the stumps stand
// 11.52 apart and the bar on top starts 75.6 above the ground.
void Stumps(const Canvas& c, double x, double y, double h) {
    c.SetColor(Color::FromHex("#F7E7B4"));
    for (int i = -1; i <= 1; ++i) c.RoundedRect(x + i * h * 0.16 - h * 0.035, y - h, h * 0.07, h, h * 0.02);
    cairo_fill(c.cr());
    c.RoundedRect(x - h * 0.22, y - h - h * 0.05, h * 0.44, h * 0.04, h * 0.02);
    cairo_fill(c.cr());
}

}  // namespace

Picture Paint(Card card) {
    Canvas c(WIDTH, HEIGHT);
    cairo_t* cr = c.cr();
    if (cr == nullptr) return {};
    cairo_pattern_t* sky = cairo_pattern_create_linear(0, 0, 0, HEIGHT);
    cairo_pattern_add_color_stop_rgb(sky, 0, 0.05, 0.11, 0.23);
    cairo_pattern_add_color_stop_rgb(sky, 1, 0.10, 0.30, 0.55);
    cairo_set_source(cr, sky);
    cairo_paint(cr);
    // The context holds its own reference to the pattern, so ours can be released here.
    cairo_pattern_destroy(sky);
    // The field and the pitch, with the stumps at the far end.
    c.SetColor(Color::FromHex("#2E8B3E"));
    cairo_rectangle(cr, 0, HEIGHT * 0.62, WIDTH, HEIGHT * 0.38);
    cairo_fill(cr);
    c.SetColor(Color::FromHex("#C9B27A"));
    // The pitch narrows with distance: 96 wide at the horizon, 288 at the bottom edge.
    cairo_move_to(cr, WIDTH * 0.44, HEIGHT * 0.62);
    cairo_line_to(cr, WIDTH * 0.56, HEIGHT * 0.62);
    cairo_line_to(cr, WIDTH * 0.68, HEIGHT);
    cairo_line_to(cr, WIDTH * 0.32, HEIGHT);
    cairo_close_path(cr);
    cairo_fill(cr);
    Stumps(c, WIDTH * 0.5, HEIGHT * 0.66, HEIGHT * 0.12);
    Ball(c, WIDTH * 0.78, HEIGHT * 0.42, HEIGHT * 0.07);

    c.SetColor(Color::FromHex("#F7C531"));
    c.CentredText("ZINTARA", WIDTH * 0.5, HEIGHT * 0.2, 96, WIDTH * 0.9);
    c.SetColor(Color::White());
    c.CentredText("ARCADE CRICKET", WIDTH * 0.5, HEIGHT * 0.33, 34, WIDTH * 0.9);
    c.SetColor(Color::FromHex("#14233C"));
    c.RoundedRect(WIDTH * 0.1, HEIGHT * 0.8, WIDTH * 0.8, HEIGHT * 0.13, 20);
    cairo_fill(cr);
    c.SetColor(Color::FromHex("#F7C531"));
    // 0.865 is the plate's middle: 0.8 plus half of 0.13.
    c.CentredText(card == Card::Score ? "CAN YOU BEAT MY SCORE?" : "I WON A PRIZE!", WIDTH * 0.5,
                  HEIGHT * 0.865, 40, WIDTH * 0.75);
    return c.ToPicture(0.5f, 0.5f, 100);
}

}  // namespace ShareCards
