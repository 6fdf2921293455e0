#include "ui/art/HintArt.h"

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "platform/art/Canvas.h"
#include "ui/art/ArtData.h"
#include "ui/art/FigurePainter.h"
#include "ui/art/FurniturePainter.h"
#include "ui/art/IconPainter.h"

namespace {

constexpr int WIDTH = 480;
constexpr int HEIGHT = 260;
constexpr double PI = std::numbers::pi;

// Paints a picture onto the canvas with its top-left at (x, y), scaled.
void Blit(const Canvas& c, const Picture& p, double x, double y, double scale) {
    if (c.cr() == nullptr || p.width <= 0 || p.height <= 0) return;
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, p.width, p.height);
    if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(s);
        return;
    }
    // Cairo must finish its own pending work before the pixels are written directly, and be told
    // afterwards through mark_dirty, or it may use stale contents.
    cairo_surface_flush(s);
    unsigned char* data = cairo_image_surface_get_data(s);
    const int stride = cairo_image_surface_get_stride(s);
    for (int row = 0; row < p.height; ++row) {
        // The stride is in bytes and may be larger than four times the width, so rows are stepped
        // in bytes before the cast.
        auto* out = reinterpret_cast<uint32_t*>(data + row * stride);
        for (int col = 0; col < p.width; ++col) {
            const uint32_t v = p.pixels[static_cast<size_t>(row) * p.width + col];
            // The picture keeps its colours unmultiplied with alpha in the top byte, while cairo's
            // ARGB32 expects them multiplied by alpha. A red of 200 at alpha 128 becomes 200 * 128
            // / 255 = 100.
            const uint32_t a = v >> 24;
            const uint32_t r = ((v >> 16) & 0xFF) * a / 255;
            const uint32_t g = ((v >> 8) & 0xFF) * a / 255;
            const uint32_t b = (v & 0xFF) * a / 255;
            out[col] = (a << 24) | (r << 16) | (g << 8) | b;
        }
    }
    cairo_surface_mark_dirty(s);
    cairo_t* cr = c.cr();
    cairo_save(cr);
    // Moving before scaling keeps x and y in canvas pixels, whatever the scale.
    cairo_translate(cr, x, y);
    cairo_scale(cr, scale, scale);
    cairo_set_source_surface(cr, s, 0, 0);
    cairo_paint(cr);
    cairo_restore(cr);
    cairo_surface_destroy(s);
}

// A figure standing with its feet at (cx, baseY), the given height in pixels.
void Figure(const Canvas& c, const Picture& p, double cx, double baseY, double height) {
    if (p.height <= 0) return;
    // The height is that of the whole picture, any empty margin included: a picture 240 high drawn
    // at 120 gets a scale of 0.5. Its bottom edge lands on baseY, and the point pivotX of the way
    // across lands on cx.
    const double scale = height / p.height;
    Blit(c, p, cx - p.width * p.pivotX * scale, baseY - p.height * scale, scale);
}

void Arrow(const Canvas& c, double x0, double y0, double x1, double y1, double width, const Color& colour) {
    cairo_t* cr = c.cr();
    const double angle = std::atan2(y1 - y0, x1 - x0);
    // The head's length follows the line width: 7 gives 16.8 pixels. The shaft stops 0.6 of that,
    // about 10 pixels, before the tip, so its round cap is hidden inside the head and doesn't
    // blunt the point.
    const double head = width * 2.4;
    c.SetColor(colour);
    cairo_set_line_width(cr, width);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_move_to(cr, x0, y0);
    cairo_line_to(cr, x1 - std::cos(angle) * head * 0.6, y1 - std::sin(angle) * head * 0.6);
    cairo_stroke(cr);
    cairo_move_to(cr, x1, y1);
    // The two back corners lie 0.5 radians, about 29 degrees, either side of the shaft's
    // direction, so the head turns with the arrow.
    cairo_line_to(cr, x1 - std::cos(angle - 0.5) * head, y1 - std::sin(angle - 0.5) * head);
    cairo_line_to(cr, x1 - std::cos(angle + 0.5) * head, y1 - std::sin(angle + 0.5) * head);
    cairo_close_path(cr);
    cairo_fill(cr);
}

// A strip of pitch seen from the side, with a popping crease at each end.
void Pitch(const Canvas& c, double y, const Color& grass) {
    // y is the top of the grass. The strip is 56 high, and callers stand their figures 40 or 44
    // below y, on the lower part of the pitch.
    cairo_t* cr = c.cr();
    c.SetColor(grass);
    c.RoundedRect(10, y, WIDTH - 20, 56, 16);
    cairo_fill(cr);
    c.SetColor(Color::FromHex("#D8C08A"));
    c.RoundedRect(60, y + 10, WIDTH - 120, 36, 8);
    cairo_fill(cr);
    c.SetColor(Color::White());
    cairo_set_line_width(cr, 4);
    // The creases sit 96 pixels in from each side, and the perfect-run hint places its glow and
    // ripple by the same number. Change them together.
    for (const double x : {96.0, WIDTH - 96.0}) {
        cairo_move_to(cr, x, y + 8);
        cairo_line_to(cr, x, y + 48);
    }
    cairo_stroke(cr);
}

// A soft glow over a crease, in the colour the game lights it.
void Glow(const Canvas& c, double x, double y, const Color& colour) {
    cairo_t* cr = c.cr();
    cairo_pattern_t* g = cairo_pattern_create_radial(x, y, 4, x, y, 54);
    cairo_pattern_add_color_stop_rgba(g, 0, colour.r, colour.g, colour.b, 0.95);
    // The outer stop keeps the same colour at zero alpha, so the glow fades out without a tint.
    // The arc's radius matches the gradient's 54, where the fade ends.
    cairo_pattern_add_color_stop_rgba(g, 1, colour.r, colour.g, colour.b, 0);
    cairo_set_source(cr, g);
    cairo_arc(cr, x, y, 54, 0, 2 * PI);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
}

// Rings around a point: where a finger has just touched.
void Ripple(const Canvas& c, double x, double y) {
    cairo_t* cr = c.cr();
    for (int i = 0; i < 3; ++i) {
        // The rings grow and fade together: radii 14, 26 and 38 with alpha 0.8, 0.58 and 0.36.
        c.SetColor(Color(1, 1, 1, 0.8f - 0.22f * i));
        cairo_set_line_width(cr, 4);
        cairo_arc(cr, x, y, 14 + 12 * i, 0, 2 * PI);
        cairo_stroke(cr);
    }
}

void Label(const Canvas& c, std::string_view text, double cx, double cy, double size, const Color& colour) {
    // The text is drawn twice, first as a dark copy two pixels down and right, so that it stays
    // readable over any background.
    c.SetColor(Color(0, 0, 0, 0.55f));
    c.CentredText(text, cx + 2, cy + 2, size, WIDTH - 20);
    c.SetColor(colour);
    c.CentredText(text, cx, cy, size, WIDTH - 20);
}

// The timing strip of a run, in the order a tap can come: too early (the runner turns back short of
// the crease) in red, perfect in green as he reaches it, slow in yellow once the glow has gone.
void TimingStrip(const Canvas& c, double y, const FurnitureStyle& ui) {
    cairo_t* cr = c.cr();
    struct Band {
        double from, to;
        Color colour;
        const char* word;
    };
    const Band bands[] = {{40, 200, ui.red, "TOO EARLY"},
                          {200, 330, ui.green, "PERFECT"},
                          {330, 440, Color::FromHex("#F2D230"), "SLOW"}};
    for (const Band& b : bands) {
        c.SetColor(b.colour);
        c.RoundedRect(b.from, y, b.to - b.from - 4, 40, 10);
        cairo_fill(cr);
        c.SetColor(Color::White());
        c.CentredText(b.word, (b.from + b.to - 4) / 2, y + 20, 22, b.to - b.from - 12);
    }
    (void)cr;
}

}  // namespace

std::shared_ptr<PictureTable> HintArt::Make(std::shared_ptr<const ArtData> art) {
    auto table = std::make_shared<PictureTable>();
    if (!art) return table;
    const FurnitureStyle ui = art->ui;
    const auto icons = std::make_shared<const IconPainter>(art->ui, art->figure);
    const auto glyphs = std::make_shared<const FurniturePainter>(art->ui);
    const auto figures = std::make_shared<const FigurePainter>(art->figure);
    const auto pose = [art](const char* name) {
        const FigurePose* p = art->PoseOf(name);
        return p != nullptr ? *p : FigurePose{};
    };
    const FigurePose runFront = pose("Batsman_RunFront_2");
    const FigurePose runBack = pose("Batsman_RunBack_2");
    const FigurePose dive = pose("Batsman_DiveFront_2");
    const FigurePose stance = pose("Batsman_Stance");
    const FigureKit kit;

    // Tap to run: both runners set off for the other end.
    table->Add("", "Hint_Tap", [=] {
        Canvas c(WIDTH, HEIGHT);
        Pitch(c, 150, ui.grass);
        Figure(c, figures->Paint(runFront, kit), 140, 190, 120);
        Figure(c, figures->Paint(runBack, kit), WIDTH - 140, 190, 120);
        Arrow(c, 170, 120, WIDTH - 190, 120, 7, ui.gold);
        Arrow(c, WIDTH - 170, 100, 190, 100, 7, ui.gold);
        Ripple(c, WIDTH / 2.0, 206);
        Blit(c, glyphs->Glyph("tap"), WIDTH / 2.0 - 28, 174, 0.6);
        Label(c, "TAP = RUN", WIDTH / 2.0, 36, 40, Color::White());
        return c.ToPicture(0.5f, 0.5f, 100);
    });
    // The perfect run: the tap lands as the runner reaches the glowing crease.
    table->Add("", "Hint_Perfect", [=] {
        Canvas c(WIDTH, HEIGHT);
        Pitch(c, 150, ui.grass);
        Glow(c, WIDTH - 96, 178, ui.green);
        Figure(c, figures->Paint(runFront, kit), WIDTH - 130, 190, 120);
        Ripple(c, WIDTH - 96, 212);
        Label(c, "TAP IN THE GREEN", WIDTH / 2.0, 36, 38, ui.green);
        Label(c, "= PERFECT RUN", WIDTH / 2.0, 84, 34, Color::White());
        return c.ToPicture(0.5f, 0.5f, 100);
    });
    // Slow runs: the colours of the crease say how the tap was timed.
    table->Add("", "Hint_Timing", [=] {
        Canvas c(WIDTH, HEIGHT);
        Label(c, "TIME YOUR TAP", WIDTH / 2.0, 36, 38, Color::White());
        TimingStrip(c, 96, ui);
        Arrow(c, 263, 200, 263, 148, 6, Color::White());
        Label(c, "TAP WHEN THE CREASE IS GREEN", WIDTH / 2.0, 226, 24, Color::White());
        return c.ToPicture(0.5f, 0.5f, 100);
    });
    // The dive: swipe up and the runners stretch for the crease.
    table->Add("", "Hint_Dive", [=] {
        Canvas c(WIDTH, HEIGHT);
        Pitch(c, 170, ui.grass);
        Figure(c, figures->Paint(dive, kit), 250, 214, 110);
        Arrow(c, 400, 240, 400, 120, 8, ui.dive);
        Blit(c, glyphs->Glyph("swipe"), 362, 150, 0.6);
        icons->DiveToken(c, 80, 110, 30);
        Label(c, "SWIPE UP = DIVE", WIDTH / 2.0, 36, 40, Color::White());
        Label(c, "-1", 130, 112, 30, ui.dive);
        return c.ToPicture(0.5f, 0.5f, 100);
    });
    // The power shot: a full six meter, then the ball goes over the camera.
    table->Add("", "Hint_Six", [=] {
        Canvas c(WIDTH, HEIGHT);
        cairo_t* cr = c.cr();
        Figure(c, figures->Paint(stance, kit), 110, 236, 130);
        c.SetColor(Color(1, 1, 1, 0.8f));
        cairo_set_line_width(cr, 5);
        const double dashes[] = {12, 10};
        cairo_set_dash(cr, dashes, 2, 0);
        cairo_move_to(cr, 150, 170);
        // The arc stays below the caption.
        cairo_curve_to(cr, 220, 80, 340, 70, 420, 110);
        cairo_stroke(cr);
        cairo_set_dash(cr, nullptr, 0, 0);
        icons->Ball(c, 420, 110, 14);
        c.SetColor(ui.grey);
        c.RoundedRect(220, 196, 180, 30, 12);
        cairo_fill(cr);
        c.SetColor(ui.orange);
        c.RoundedRect(224, 200, 172, 22, 10);
        cairo_fill(cr);
        icons->Six(c, 430, 210, 30);
        Label(c, "METER FULL: PRESS 6 OR S", WIDTH / 2.0, 36, 32, Color::White());
        return c.ToPicture(0.5f, 0.5f, 100);
    });
    // A prize waits: a new team, or a completed set of missions.
    for (const bool team : {true, false}) {
        table->Add("", team ? "Hint_Team" : "Hint_Reward", [=] {
            Canvas c(WIDTH, HEIGHT);
            if (team) {
                Figure(c,
                       figures->Paint(stance, FigureKit{Color::FromHex("#E0413A"), Color::FromHex("#8E1E1A"),
                                                        Color::White(), Color::FromHex("#8E1E1A"),
                                                        Color::FromHex("#C68642"), 1}),
                       WIDTH / 2.0, 250, 240);
            } else {
                Blit(c, glyphs->Glyph("trophy"), WIDTH / 2.0 - 64, 96, 1.3);
            }
            icons->Coin(c, 80, 190, 30);
            icons->Coin(c, WIDTH - 80, 190, 30);
            Label(c, team ? "NEW TEAM UNLOCKED!" : "MISSIONS COMPLETE!", WIDTH / 2.0, 36, 38, ui.gold);
            return c.ToPicture(0.5f, 0.5f, 100);
        });
    }
    return table;
}
