#include "ui/art/FieldArt.h"

#include <cmath>
#include <utility>

#include "platform/art/Canvas.h"
#include "ui/GlowShape.h"
#include "ui/art/FigurePainter.h"
#include "ui/art/IconPainter.h"
#include "ui/art/PickupPainter.h"

namespace {

// Pickups and the ball are drawn larger than life so they read on a phone.
constexpr float PICKUP_PIXELS_PER_UNIT = 128;

FigurePose UmpirePose(int signal) {
    FigurePose p;
    p.role = FigureRole::Umpire;
    p.view = FigureView::Front;
    if (signal == 1) {
        // Out: the right arm straight up.
        p.armR = 178;
        p.armL = -10;
    } else if (signal == 2) {
        // Not out: both arms swept out level.
        p.armL = -92;
        p.armR = 92;
    } else {
        p.armL = 25;
        p.elbowL = 30;
        p.armR = -25;
        p.elbowR = -30;
    }
    return p;
}

void AddPickups(PictureTable& table, const std::shared_ptr<const IconPainter>& icons) {
    table.Add("", "Coin", [icons] {
        Canvas c(64, 64);
        icons->Coin(c, 32, 32, 28);
        return c.ToPicture(0.5f, 0.5f, PICKUP_PIXELS_PER_UNIT);
    });
    table.Add("", "DiveToken", [icons] {
        Canvas c(64, 64);
        icons->DiveToken(c, 32, 32, 28);
        return c.ToPicture(0.5f, 0.5f, PICKUP_PIXELS_PER_UNIT);
    });
}

// The crease glow in white, for the game to tint: a dark edge that keeps the colour apart from the grass
// and the pitch, then the shape's bright rim round a lighter fill.
Picture PaintCreaseGlow(GlowShape shape) {
    constexpr int W = 192;
    constexpr int H = 96;
    Canvas c(W, H);
    if (cairo_t* cr = c.cr()) {
        c.SetColor(Color{0, 0, 0, 0.55f});
        c.RoundedRect(3, 3, W - 6, H - 6, 18);
        cairo_set_line_width(cr, 6);
        cairo_stroke(cr);
        c.SetColor(Color{1, 1, 1, 1});
        c.RoundedRect(8, 8, W - 16, H - 16, 14);
        cairo_set_line_width(cr, 7);
        if (shape == GlowShape::Dashes) {
            const double dash[] = {16, 10};
            cairo_set_dash(cr, dash, 2, 0);
        }
        cairo_stroke(cr);
        cairo_set_dash(cr, nullptr, 0, 0);
        c.SetColor(Color{1, 1, 1, shape == GlowShape::Dashes ? 0.35f : 0.6f});
        c.RoundedRect(12, 12, W - 24, H - 24, 11);
        cairo_fill(cr);
        if (shape == GlowShape::Cross) {
            // A bold X over the fill, dark-edged as the rim is.
            cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
            for (const auto& [width, colour] :
                 {std::pair{16.0, Color{0, 0, 0, 0.55f}}, std::pair{10.0, Color{1, 1, 1, 1}}}) {
                c.SetColor(colour);
                cairo_set_line_width(cr, width);
                cairo_move_to(cr, W * 0.32, H * 0.2);
                cairo_line_to(cr, W * 0.68, H * 0.8);
                cairo_move_to(cr, W * 0.68, H * 0.2);
                cairo_line_to(cr, W * 0.32, H * 0.8);
                cairo_stroke(cr);
            }
        }
    }
    return c.ToPicture(0.5f, 0.5f, W / 1.5f);
}

}  // namespace

std::shared_ptr<PictureTable> FieldArt::MakePickups(std::shared_ptr<const ArtData> art) {
    auto table = std::make_shared<PictureTable>();
    if (!art) return table;
    const auto painter = std::make_shared<const PickupPainter>(art->pickups, art->ui, art->figure);
    table->Add("", "Coin", [painter] { return painter->Coin(); });
    table->Add("", "DiveToken", [painter] { return painter->DiveToken(); });
    return table;
}

std::shared_ptr<PictureTable> FieldArt::Make(std::shared_ptr<const ArtData> art) {
    auto table = std::make_shared<PictureTable>();
    if (!art) return table;
    const auto icons = std::make_shared<const IconPainter>(art->ui, art->figure);
    const auto figures = std::make_shared<const FigurePainter>(art->figure);
    const float figurePpu = art->figure.heightPixels / art->figure.worldHeight;

    table->Add("", "Ball", [icons] {
        Canvas c(32, 32);
        icons->Ball(c, 16, 16, 14);
        return c.ToPicture(0.5f, 0.5f, PICKUP_PIXELS_PER_UNIT);
    });
    table->Add("", "BallShadow", [icons] {
        Canvas c(48, 24);
        icons->Shadow(c, 24, 12, 22, 10);
        return c.ToPicture(0.5f, 0.5f, PICKUP_PIXELS_PER_UNIT);
    });
    AddPickups(*table, icons);
    // Stumps are 0.72 of a figure's height in life; a little taller reads better.
    const double stumpHeight = art->figure.heightPixels * 0.45;
    const int stumpCanvasW = static_cast<int>(stumpHeight * 1.4);
    const int stumpCanvasH = static_cast<int>(stumpHeight * 1.5);
    for (const bool broken : {false, true}) {
        table->Add("", broken ? "Stumps_Broken" : "Stumps",
                   [icons, broken, stumpHeight, stumpCanvasW, stumpCanvasH, figurePpu] {
                       Canvas c(stumpCanvasW, stumpCanvasH);
                       icons->Stumps(c, stumpCanvasW / 2.0, stumpCanvasH - 2.0, stumpHeight, broken);
                       return c.ToPicture(0.5f, 0.0f, figurePpu);
                   });
    }
    table->Add("", "Bail", [icons, stumpHeight, figurePpu] {
        const int w = static_cast<int>(stumpHeight * 0.3) + 4;
        Canvas c(w, w / 2 + 4);
        icons->Bail(c, w / 2.0, (w / 2 + 4) / 2.0, stumpHeight * 0.25, 0);
        return c.ToPicture(0.5f, 0.5f, figurePpu);
    });
    table->Add("", "Bat", [icons, figurePpu, h = art->figure.heightPixels] {
        const int len = static_cast<int>(h * 0.45);
        Canvas c(len + 4, static_cast<int>(h * 0.08) + 4);
        icons->Bat(c, 2, c.height() / 2.0, len + 2, c.height() / 2.0, h * 0.07);
        return c.ToPicture(0.5f, 0.5f, figurePpu);
    });
    // The creases' glow, tinted by the game: a bright rim round a lighter fill, soft at the edge, so
    // that green, yellow and red read at a glance from the pitch view. Each meaning has its own shape
    // as well, for players who do not tell the colours apart: the perfect window a whole ring, a run
    // gone slow a dashed ring, a run short a cross.
    for (const GlowShape shape : {GlowShape::Ring, GlowShape::Dashes, GlowShape::Cross}) {
        table->Add("", GlowPicture(shape), [shape] { return PaintCreaseGlow(shape); });
    }
    // A puff of dust, white so that the game tints it: a few soft blobs, thickest in the middle.
    table->Add("", "Dust", [] {
        constexpr int S = 96;
        Canvas c(S, S);
        if (cairo_t* cr = c.cr()) {
            const double blobs[][3] = {{48, 48, 30}, {30, 54, 20}, {66, 52, 22}, {46, 34, 18}, {56, 64, 16}};
            for (const auto& b : blobs) {
                cairo_pattern_t* g = cairo_pattern_create_radial(b[0], b[1], 0, b[0], b[1], b[2]);
                cairo_pattern_add_color_stop_rgba(g, 0, 1, 1, 1, 0.7);
                cairo_pattern_add_color_stop_rgba(g, 1, 1, 1, 1, 0);
                cairo_set_source(cr, g);
                cairo_arc(cr, b[0], b[1], b[2], 0, 2 * 3.14159265);
                cairo_fill(cr);
                cairo_pattern_destroy(g);
            }
        }
        return c.ToPicture(0.5f, 0.5f, S / 0.6f);
    });
    // The burst where the bat meets the ball: an eight-pointed star, white at the heart with a warm
    // rim, in a soft glow; the game fades and swells it.
    table->Add("", "Impact", [] {
        constexpr int S = 96;
        Canvas c(S, S);
        if (cairo_t* cr = c.cr()) {
            const double m = S / 2.0;
            cairo_pattern_t* glow = cairo_pattern_create_radial(m, m, 0, m, m, m);
            cairo_pattern_add_color_stop_rgba(glow, 0, 1, 0.95, 0.7, 0.8);
            cairo_pattern_add_color_stop_rgba(glow, 1, 1, 0.85, 0.4, 0);
            cairo_set_source(cr, glow);
            cairo_arc(cr, m, m, m, 0, 2 * 3.14159265);
            cairo_fill(cr);
            cairo_pattern_destroy(glow);
            constexpr int POINTS = 8;
            for (int i = 0; i < 2 * POINTS; ++i) {
                const double a = i * 3.14159265 / POINTS;
                const double r = i % 2 == 0 ? 0.46 * S : 0.17 * S;
                const double x = m + r * std::cos(a), y = m + r * std::sin(a);
                if (i == 0)
                    cairo_move_to(cr, x, y);
                else
                    cairo_line_to(cr, x, y);
            }
            cairo_close_path(cr);
            cairo_set_source_rgba(cr, 1, 1, 1, 1);
            cairo_fill_preserve(cr);
            cairo_set_source_rgba(cr, 1, 0.72, 0.2, 1);
            cairo_set_line_width(cr, 3);
            cairo_stroke(cr);
        }
        return c.ToPicture(0.5f, 0.5f, S / 0.6f);
    });
    table->Add("", "Umpire_Stand", [figures] { return figures->Paint(UmpirePose(0), figures->UmpireKit()); });
    table->Add("", "Umpire_Out", [figures] { return figures->Paint(UmpirePose(1), figures->UmpireKit()); });
    table->Add("", "Umpire_NotOut",
               [figures] { return figures->Paint(UmpirePose(2), figures->UmpireKit()); });
    return table;
}
