#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "levels/IFieldingKit.h"
#include "platform/runtime/Color.h"
#include "ui/art/TeamArt.h"
#include "ui/art/TeamArtTable.h"

// Sides whose shirts look alike: the fielding side then changes kit, as real sides do. Kit 0 is a
// side's own, kit 1 its shirt and trim swapped, kits 2 and on the neutral change kits of
// teams.json; the first whose shirt stands far enough from the batting side's is worn. A change
// kit has its own sheet, "<sheet>_change<k>".
class KitClash : public IFieldingKit {
public:
    explicit KitClash(std::shared_ptr<const TeamArtTable> teams);

    std::string FieldingSheet(TeamID fielding, TeamID batting) const override;

    // The kit a side's figures wear in kit k; its own for a k outside the kits there are.
    TeamArt Wearing(const TeamArt& side, int k) const;
    int KitCount() const;
    // How different two colours look (CIE76: the distance of the two in L*a*b*; 0 for the same
    // colour, about 100 from black to white).
    static float Distance(Color a, Color b);
    // "sheetAU1_change2" is kit 2 of "sheetAU1"; a plain sheet name is kit 0.
    struct SheetKit {
        std::string_view sheet;
        int kit = 0;
    };
    static SheetKit Split(std::string_view sheet);
    static std::string SheetName(std::string_view sheet, int kit);

private:
    std::shared_ptr<const TeamArtTable> teams_;
};
