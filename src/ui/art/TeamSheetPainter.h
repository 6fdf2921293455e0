#pragma once

#include <memory>

#include "platform/art/FolderPainter.h"
#include "ui/art/ArtData.h"
#include "ui/art/FigurePainter.h"
#include "ui/art/TeamArtTable.h"

// The frames of every side's sheet under "Teams/": batsmen, bowler, keeper and fielders in the
// side's kit.
class TeamSheetPainter : public FolderPainter {
public:
    TeamSheetPainter(std::shared_ptr<const ArtData> art, std::shared_ptr<const TeamArtTable> teams);

    std::vector<std::string> Frames(std::string_view sheet) const override;
    bool Paint(std::string_view sheet, std::string_view frame, Picture& out) const override;

    // The colours a side's figures wear.
    FigureKit KitOf(const TeamArt& team) const;

private:
    std::shared_ptr<const ArtData> art_;
    std::shared_ptr<const TeamArtTable> teams_;
    FigurePainter painter_;
};
