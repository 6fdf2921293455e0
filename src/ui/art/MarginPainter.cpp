#include "ui/art/MarginPainter.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

#include "platform/art/Canvas.h"
#include "platform/art/PictureTable.h"
#include "platform/runtime/DataFile.h"

namespace {

// The same crowd every time: a small generator of our own rather than the scene's random, which the
// art must not draw from.
class Seats {
public:
    explicit Seats(uint32_t seed) : state_(seed) {}
    float Next() {
        state_ = state_ * 1664525u + 1013904223u;
        return static_cast<float>(state_ >> 8) / static_cast<float>(1u << 24);
    }
    size_t Pick(size_t count) { return std::min(count - 1, static_cast<size_t>(Next() * count)); }

private:
    uint32_t state_;
};

constexpr uint32_t CROWD_SEED = 0x5eed1u;

// A disc of the colour, fading out to its rim.
void Blob(cairo_t* cr, double x, double y, double radius, const Color& c) {
    cairo_pattern_t* p = cairo_pattern_create_radial(x, y, 0, x, y, radius);
    cairo_pattern_add_color_stop_rgba(p, 0, c.r, c.g, c.b, c.a);
    cairo_pattern_add_color_stop_rgba(p, 0.55, c.r, c.g, c.b, c.a * 0.85);
    cairo_pattern_add_color_stop_rgba(p, 1, c.r, c.g, c.b, 0);
    cairo_set_source(cr, p);
    cairo_arc(cr, x, y, radius, 0, 2 * std::numbers::pi);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
}

}  // namespace

MarginPainter::Style MarginPainter::Style::Load() {
    const DataFile file = DataFile::Load("margins.json");
    const nlohmann::json& o = file.root();
    Style s;
    file.CheckKeys(o, {"comment", "tileWidth", "tileHeight", "rowHeight", "concrete", "step", "stepAlt",
                       "edge", "crowdColours", "crowdHeadColours", "seatsTaken", "seatWidth", "veil"});
    s.tileWidth = std::clamp(file.Get<int>(o, "tileWidth", s.tileWidth), 8, 512);
    s.tileHeight = std::clamp(file.Get<int>(o, "tileHeight", s.tileHeight), 8, 512);
    s.rowHeight = std::clamp(file.Get<int>(o, "rowHeight", s.rowHeight), 4, 128);
    s.concrete = file.Get<Color>(o, "concrete", s.concrete);
    s.step = file.Get<Color>(o, "step", s.step);
    s.stepAlt = file.Get<Color>(o, "stepAlt", s.stepAlt);
    s.edge = file.Get<Color>(o, "edge", s.edge);
    if (auto crowd = file.Get<std::vector<Color>>(o, "crowdColours", {}); !crowd.empty()) s.crowd = crowd;
    if (auto heads = file.Get<std::vector<Color>>(o, "crowdHeadColours", {}); !heads.empty()) s.heads = heads;
    s.seatsTaken = std::clamp(file.Get<float>(o, "seatsTaken", s.seatsTaken), 0.0f, 1.0f);
    s.seatWidth = std::clamp(file.Get<float>(o, "seatWidth", s.seatWidth), 4.0f, 64.0f);
    s.veil = file.Get<Color>(o, "veil", s.veil);
    return s;
}

Picture MarginPainter::Stands() const {
    const Style& s = style_;
    Canvas c(s.tileWidth, s.tileHeight);
    cairo_t* cr = c.cr();
    if (cr == nullptr) return c.ToPicture(0.5f, 0.5f, 100);
    c.SetColor(s.concrete);
    cairo_paint(cr);
    // Whole rows only, so that the tile repeats down without a seam.
    const int rows = std::max(1, s.tileHeight / s.rowHeight);
    const double rowHeight = static_cast<double>(s.tileHeight) / rows;
    // Whole seats only, so that it repeats across.
    const int seats = std::max(1, static_cast<int>(std::lround(s.tileWidth / s.seatWidth)));
    const double seatWidth = static_cast<double>(s.tileWidth) / seats;
    Seats pick(CROWD_SEED);
    for (int row = 0; row < rows; ++row) {
        const double top = row * rowHeight;
        // The step's riser, then its lit front edge.
        c.SetColor(row % 2 == 0 ? s.step : s.stepAlt);
        cairo_rectangle(cr, 0, top + rowHeight * 0.55, s.tileWidth, rowHeight * 0.45);
        cairo_fill(cr);
        c.SetColor(s.edge);
        cairo_rectangle(cr, 0, top + rowHeight * 0.55, s.tileWidth, std::max(1.0, rowHeight * 0.06));
        cairo_fill(cr);
        // Each row sits half a seat along from the one below, as terraces do.
        const double shift = row % 2 == 0 ? 0 : seatWidth * 0.5;
        for (int seat = 0; seat < seats; ++seat) {
            if (pick.Next() > s.seatsTaken) continue;
            const double cx = std::fmod(shift + (seat + 0.5) * seatWidth, s.tileWidth);
            const double shoulders = seatWidth * 0.34;
            const double body = top + rowHeight * 0.72;
            // Soft blobs rather than crisp shapes: the stands seen past the game, out of focus.
            const Color shirt = s.crowd[pick.Pick(s.crowd.size())];
            const Color head = s.heads[pick.Pick(s.heads.size())];
            // One cut by the tile's edge is painted on both sides, so that it joins the next tile.
            for (const double x : {cx, cx - s.tileWidth, cx + s.tileWidth}) {
                Blob(cr, x, body, shoulders * 1.1, shirt);
                Blob(cr, x, body - shoulders - rowHeight * 0.1, seatWidth * 0.3, head);
            }
        }
    }
    // The veil: dark and even, the stands behind it only hinted at.
    c.SetColor(s.veil);
    cairo_paint(cr);
    return c.ToPicture(0.5f, 0.5f, 100);
}

std::shared_ptr<PictureTable> MarginPainter::Make() {
    auto table = std::make_shared<PictureTable>();
    const auto painter = std::make_shared<const MarginPainter>(Style::Load());
    table->Add("", "Margin_Stands", [painter] { return painter->Stands(); });
    return table;
}
