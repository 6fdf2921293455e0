/*
 * Paints a side's figures by turning a sheet name into a kit and a frame name into a pose. Worn
 * does the first step for the public methods that take a sheet: it splits the name into base sheet
 * and kit number, finds the side and applies the kit. KitOf then turns the side's colours into
 * what a figure wears.
 */
#include "ui/art/TeamSheetPainter.h"

#include <string>

// Members are initialised in the order they are declared, so painter_ and kits_ can read art_ and
// teams_ only because those come first in the class.
TeamSheetPainter::TeamSheetPainter(std::shared_ptr<const ArtData> art,
                                   std::shared_ptr<const TeamArtTable> teams)
    : art_(std::move(art)),
      teams_(std::move(teams)),
      painter_(art_ ? art_->figure : FigureStyle{}),
      kits_(teams_) {}

bool TeamSheetPainter::Worn(std::string_view sheet, TeamArt& out) const {
    if (!teams_) return false;
    const KitClash::SheetKit split = KitClash::Split(sheet);
    const TeamArt* team = teams_->BySheet(split.sheet);
    // The kit number comes from the sheet's name, so it is checked before Wearing is asked for it.
    if (team == nullptr || split.kit >= kits_.KitCount()) return false;
    out = kits_.Wearing(*team, split.kit);
    return true;
}

bool TeamSheetPainter::KitOfSheet(std::string_view sheet, FigureKit& out) const {
    TeamArt worn;
    if (!Worn(sheet, worn)) return false;
    out = KitOf(worn);
    return true;
}

std::vector<std::string> TeamSheetPainter::Frames(std::string_view sheet) const {
    std::vector<std::string> names;
    TeamArt worn;
    if (!art_ || !Worn(sheet, worn)) return names;
    names.reserve(art_->frames.size());
    for (const auto& [name, pose] : art_->frames) names.push_back(name);
    return names;
}

FigureKit TeamSheetPainter::KitOf(const TeamArt& team) const {
    const FigureStyle& s = art_ ? art_->figure : FigureStyle{};
    FigureKit kit;
    kit.shirt = team.shirt;
    const float k = s.trouserShade;
    kit.trousers = {team.shirt.r * k, team.shirt.g * k, team.shirt.b * k, 1};
    kit.trim = team.trim;
    kit.headgear = team.headgear;
    const size_t tones = s.skinTones.size();
    if (tones > 0) kit.skin = s.skinTones[static_cast<size_t>(team.id) % tones];
    // Gives a fixed shirt number from 1 to 99: id 3 gives 111 % 99 = 12, so 13. As 37 and 99 share
    // no factor, ids 0 to 98 all differ.
    kit.number = 1 + (team.id * 37) % 99;
    return kit;
}

bool TeamSheetPainter::Paint(std::string_view sheet, std::string_view frame, Picture& out) const {
    TeamArt worn;
    if (!art_ || !Worn(sheet, worn)) return false;
    const FigurePose* pose = art_->PoseOf(std::string(frame));
    if (pose == nullptr) return false;
    out = painter_.Paint(*pose, KitOf(worn));
    // A picture of no width counts as not painted.
    return out.width > 0;
}
