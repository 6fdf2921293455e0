#pragma once

#include <memory>

#include "platform/art/FolderPainter.h"
#include "ui/art/ArtData.h"
#include "ui/art/FigurePainter.h"
#include "ui/art/KitClash.h"
#include "ui/art/TeamArtTable.h"

// The frames of every side's sheet under "Teams/": batsmen, bowler, keeper and fielders in the
// side's kit, and the same frames of each change kit under "<sheet>_change<k>".
class TeamSheetPainter : public FolderPainter {
public:
    TeamSheetPainter(std::shared_ptr<const ArtData> art, std::shared_ptr<const TeamArtTable> teams);

    std::vector<std::string> Frames(std::string_view sheet) const override;
    bool Paint(std::string_view sheet, std::string_view frame, Picture& out) const override;

    // The colours a side's figures wear.
    FigureKit KitOf(const TeamArt& team) const;
    // The colours worn on a sheet, change kits included; false for a sheet no side wears.
    bool KitOfSheet(std::string_view sheet, FigureKit& out) const;

private:
    std::shared_ptr<const ArtData> art_;
    std::shared_ptr<const TeamArtTable> teams_;
    // The side and the kit it wears on a sheet; false for a sheet no side wears.
    bool Worn(std::string_view sheet, TeamArt& out) const;

    FigurePainter painter_;
    KitClash kits_;
};
