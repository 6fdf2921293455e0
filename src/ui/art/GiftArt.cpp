/*
 * Draws a gift box, closed and open, with cairo. Make gives the table one painter for each
 * picture, and each works on its own square canvas from back to front, since later shapes cover
 * earlier ones. Body and Lid take pixel sizes, which the painters work out as fractions of SIZE.
 */
#include "ui/art/GiftArt.h"

#include <cairo.h>

#include <numbers>

#include "platform/art/Canvas.h"
#include "ui/art/IconPainter.h"

namespace {

constexpr int SIZE = 256;
constexpr double TAU = 2 * std::numbers::pi;

// The box body: red with a darker side, a gold ribbon down the middle and a dark outline.
void Body(const Canvas& c, const FurnitureStyle& ui, double x, double y, double w, double h) {
    cairo_t* cr = c.cr();
    c.SetColor(ui.red);
    c.RoundedRect(x, y, w, h, w * 0.05);
    cairo_fill(cr);
    c.SetColor(Color::FromHex("#00000030"));
    cairo_rectangle(cr, x + w * 0.62, y, w * 0.38, h);
    cairo_fill(cr);
    c.SetColor(ui.gold);
    cairo_rectangle(cr, x + w * 0.42, y, w * 0.16, h);
    cairo_fill(cr);
    c.SetColor(Color::FromHex("#5A1010"));
    cairo_set_line_width(cr, 5);
    // Filling clears cairo's path, so the same shape is laid again for the stroke.
    c.RoundedRect(x, y, w, h, w * 0.05);
    cairo_stroke(cr);
}

// The lid, a little wider than the box, turned by angle (radians) about its centre.
void Lid(const Canvas& c, const FurnitureStyle& ui, double cx, double cy, double w, double h, double angle) {
    cairo_t* cr = c.cr();
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, angle);
    c.SetColor(Color::FromHex("#F0564F"));
    c.RoundedRect(-w / 2, -h / 2, w, h, h * 0.2);
    cairo_fill(cr);
    c.SetColor(ui.gold);
    cairo_rectangle(cr, -w * 0.08, -h / 2, w * 0.16, h);
    cairo_fill(cr);
    c.SetColor(Color::FromHex("#5A1010"));
    cairo_set_line_width(cr, 5);
    c.RoundedRect(-w / 2, -h / 2, w, h, h * 0.2);
    cairo_stroke(cr);
    // The bow on top.
    c.SetColor(ui.gold);
    cairo_set_line_width(cr, 12);
    for (double side : {-1.0, 1.0}) {
        cairo_save(cr);
        cairo_translate(cr, side * w * 0.14, -h / 2 - w * 0.1);
        cairo_scale(cr, 1, 0.7);
        cairo_arc(cr, 0, 0, w * 0.12, 0, TAU);
        // The squash is undone before the stroke: the path keeps its oval shape, while the pen
        // stays evenly 12 wide.
        cairo_restore(cr);
        cairo_stroke(cr);
    }
    c.SetColor(ui.goldDark);
    cairo_arc(cr, 0, -h / 2 - w * 0.04, w * 0.06, 0, TAU);
    cairo_fill(cr);
    cairo_restore(cr);
}

}  // namespace

std::shared_ptr<PictureTable> GiftArt::Make(std::shared_ptr<const ArtData> art) {
    auto table = std::make_shared<PictureTable>();
    // Without art data the caller still gets a table, only an empty one.
    if (!art) return table;
    // The painter holds its own share of art, so the data lives at least as long as the painter.
    table->Add("", "giftBox", [art] {
        Canvas c(SIZE, SIZE);
        if (c.cr() == nullptr) return c.ToPicture(0.5f, 0.5f, 100);
        Body(c, art->ui, SIZE * 0.2, SIZE * 0.46, SIZE * 0.6, SIZE * 0.46);
        // The lid spans 0.335 to 0.465 of the height, just past the box top at 0.46, so no gap
        // shows.
        Lid(c, art->ui, SIZE * 0.5, SIZE * 0.4, SIZE * 0.7, SIZE * 0.13, 0);
        return c.ToPicture(0.5f, 0.5f, 100);
    });
    table->Add("", "giftBoxOpen", [art] {
        Canvas c(SIZE, SIZE);
        if (c.cr() == nullptr) return c.ToPicture(0.5f, 0.5f, 100);
        const IconPainter icons(art->ui, art->figure);
        // The coins spring out of the open box, the lid knocked aside.
        icons.Coin(c, SIZE * 0.36, SIZE * 0.36, SIZE * 0.09);
        icons.Coin(c, SIZE * 0.62, SIZE * 0.3, SIZE * 0.1);
        icons.Coin(c, SIZE * 0.5, SIZE * 0.18, SIZE * 0.08);
        icons.Coin(c, SIZE * 0.48, SIZE * 0.44, SIZE * 0.1);
        // Painted after the coins so that the box hides the foot of the lowest: that coin reaches
        // down to 0.54, the box starts at 0.5.
        Body(c, art->ui, SIZE * 0.2, SIZE * 0.5, SIZE * 0.6, SIZE * 0.42);
        Lid(c, art->ui, SIZE * 0.2, SIZE * 0.36, SIZE * 0.5, SIZE * 0.12, -0.7);
        return c.ToPicture(0.5f, 0.5f, 100);
    });
    return table;
}
