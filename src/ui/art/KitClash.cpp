/*
 * Chooses the sheet for the fielding side so that its shirt stands apart from the batting side's.
 * FieldingSheet tries the kits in order, taking the colours from Wearing and comparing shirts with
 * Distance, which works in L*a*b*. SheetName writes the chosen kit into the sheet's name, and
 * Split reads it back.
 */
#include "ui/art/KitClash.h"

#include <charconv>
#include <cmath>

namespace {

constexpr std::string_view CHANGE = "_change";

float Linear(float c) {
    return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f);
}

float LabF(float v) {
    return v > 0.008856f ? std::cbrt(v) : 7.787f * v + 16.0f / 116.0f;
}

struct Lab {
    float l, a, b;
};

// sRGB under a D65 white.
Lab ToLab(Color c) {
    const float r = Linear(c.r), g = Linear(c.g), b = Linear(c.b);
    const float x = (0.4124f * r + 0.3576f * g + 0.1805f * b) / 0.95047f;
    const float y = 0.2126f * r + 0.7152f * g + 0.0722f * b;
    const float z = (0.0193f * r + 0.1192f * g + 0.9505f * b) / 1.08883f;
    const float fx = LabF(x), fy = LabF(y), fz = LabF(z);
    return {116 * fy - 16, 500 * (fx - fy), 200 * (fy - fz)};
}

}  // namespace

KitClash::KitClash(std::shared_ptr<const TeamArtTable> teams) : teams_(std::move(teams)) {}

float KitClash::Distance(Color a, Color b) {
    const Lab p = ToLab(a), q = ToLab(b);
    return std::sqrt((p.l - q.l) * (p.l - q.l) + (p.a - q.a) * (p.a - q.a) + (p.b - q.b) * (p.b - q.b));
}

int KitClash::KitCount() const {
    // The first two kits come from the side's own colours, so they count even without a team
    // table.
    return 2 + (teams_ ? static_cast<int>(teams_->changeKits().size()) : 0);
}

TeamArt KitClash::Wearing(const TeamArt& side, int k) const {
    TeamArt worn = side;
    if (k == 1) {
        worn.shirt = side.trim;
        worn.trim = side.shirt;
    } else if (k >= 2 && k < KitCount()) {
        // Change kits start at 2, so kit 2 is entry 0 of the list.
        const TeamArt& change = teams_->changeKits()[static_cast<size_t>(k - 2)];
        worn.shirt = change.shirt;
        worn.trim = change.trim;
        worn.headgear = change.headgear;
    }
    return worn;
}

std::string KitClash::FieldingSheet(TeamID fielding, TeamID batting) const {
    const TeamArt* field = teams_ ? teams_->ById(static_cast<int>(fielding)) : nullptr;
    const TeamArt* bat = teams_ ? teams_->ById(static_cast<int>(batting)) : nullptr;
    if (field == nullptr) return {};
    // With nobody to compare against, the side keeps its own kit.
    if (bat == nullptr) return field->sheet;
    const float apart = teams_->minKitDistance();
    int best = 0;
    // Starting below zero lets kit 0 become the first candidate, and on a tie the lower number
    // stays.
    float bestDistance = -1;
    for (int k = 0; k < KitCount(); ++k) {
        const float d = Distance(Wearing(*field, k).shirt, bat->shirt);
        if (d >= apart) return SheetName(field->sheet, k);
        // Should no kit be far enough, the one that differs most is still the best to wear.
        if (d > bestDistance) {
            bestDistance = d;
            best = k;
        }
    }
    return SheetName(field->sheet, best);
}

KitClash::SheetKit KitClash::Split(std::string_view sheet) {
    const size_t at = sheet.rfind(CHANGE);
    // The returned view points into the caller's text, which must outlive it.
    if (at == std::string_view::npos) return {sheet, 0};
    const std::string_view digits = sheet.substr(at + CHANGE.size());
    int k = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), k);
    // The whole ending must be a number from 1 up: "sheetAU1_change0" and "sheetAU1_change2b" both
    // stay whole as kit 0.
    if (digits.empty() || error != std::errc{} || end != digits.data() + digits.size() || k < 1)
        return {sheet, 0};
    return {sheet.substr(0, at), k};
}

std::string KitClash::SheetName(std::string_view sheet, int kit) {
    std::string name(sheet);
    if (kit > 0) name += std::string(CHANGE) + std::to_string(kit);
    return name;
}
