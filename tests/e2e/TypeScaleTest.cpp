#include <gtest/gtest.h>

#include <SDL_ttf.h>

#include <cmath>
#include <string>
#include <vector>

#include "ScreenShots.h"
#include "e2e/RecordedScreensHarness.h"
#include "levels/TeamHandler.h"
#include "platform/ui/Fonts.h"
#include "platform/ui/ScreenParts.h"
#include "platform/ui/UIRect.h"
#include "platform/ui/UIText.h"
#include "ui/AndroidBackButton.h"
#include "ui/LevelGUIControl.h"
#include "ui/SlidePanelControl.h"

// One type scale: every label of the assembled game, on every screen whether shown or not, is drawn
// with capitals at least 14 px tall at 540x960.
namespace {

constexpr int LEAST_CAP_HEIGHT = 14;

// The drawn height of a capital H in the UI's font at a pixel size.
int CapHeight(bool bold, float size) {
    TTF_Font* font = Fonts::Shared().Get(bold, static_cast<int>(std::lround(size)));
    if (font == nullptr) return 0;
    int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
    if (TTF_GlyphMetrics(font, 'H', &minx, &maxx, &miny, &maxy, &advance) != 0) return 0;
    return maxy - miny;
}

struct Small {
    std::string where;
    int cap;
};

std::vector<Small> SmallLabels(const Scene& scene) {
    std::vector<Small> small;
    for (const auto& o : scene.objects()) {
        if (o->destroyed()) continue;
        const UIText* t = o->GetComponent<UIText>();
        if (t == nullptr) continue;
        const float size = t->text.empty() ? t->style.fontSize : t->FittedFontSize();
        const int cap = CapHeight(t->style.bold, size);
        if (cap < LEAST_CAP_HEIGHT) small.push_back({o->name + " \"" + t->text.substr(0, 40) + "\"", cap});
    }
    return small;
}

// At launch on the level screen, and on the game-over menu after a game lost without a tap, where
// the menu's captions and numbers are filled in.
TEST(TypeScale, EveryLabelHasCapitalsAtLeast14PxTall) {
    ASSERT_EQ(CapHeight(true, 19), 14) << "the font measures";
    ASSERT_EQ(CapHeight(true, 18), 13);
    for (const int where : {0, 1, 2}) {
        const bool afterAGame = where == 1;
        SCOPED_TRACE(where == 0 ? "level screen" : afterAGame ? "game-over menu" : "store");
        RecordedScreensHarness h(21, false);
        ASSERT_TRUE(h.RunUntil([] { return ScreenParts::Shown(LevelGUIControl::instance->TapButton); }, 30));
        if (afterAGame) {
            h.Press(LevelGUIControl::instance->TapButton);
            const auto* slide = h.scene.FindComponent<SlidePanelControl>();
            ASSERT_TRUE(h.RunUntil([&] { return ScreenParts::Shown(slide->mainButtons); }, 240));
            // The offers and the buttons have come in.
            h.Run(2);
        }
        if (where == 2) {
            h.Run(1);
            h.Press(LevelGUIControl::instance->StoreButton);
            ASSERT_TRUE(h.RunUntil(
                [] { return AndroidBackButton::instance->GetCurrentState() == IAndroidBackButton::STORE; },
                5))
                << "the store never opened";
            h.Run(2);
        }
        ScreenShots shots(h.scene);
        if (shots.on())
            shots.Take(h.scene, where == 0   ? "type-scale-level"
                                : afterAGame ? "type-scale-game-over"
                                             : "type-scale-store");
        for (const Small& s : SmallLabels(h.scene))
            ADD_FAILURE() << s.where << ": cap height " << s.cap << " px";
    }
}

// The level screen names the match by the sides' full names where they fit its plate on one line, and
// by their short names where they do not: tried for every side fielding against the player's own side
// and against a side with a long name.
TEST(TypeScale, TheMatchIsNamedInFullWhereItFits) {
    RecordedScreensHarness h(22, false);
    ASSERT_TRUE(h.RunUntil([] { return ScreenParts::Shown(LevelGUIControl::instance->TapButton); }, 30));
    TeamHandler& teams = *TeamHandler::instance;
    LevelGUIControl& level = *LevelGUIControl::instance;
    const UIText* shown = ScreenParts::TextOf(level.vs);
    const float room = LevelGUIControl::FULL_NAMES_ROOM *
                       level.vs->transform.parent()->gameObject().GetComponent<UIRect>()->size.x;
    UIText probe(std::string(), shown->style);
    int full = 0;
    int brief = 0;
    for (const TeamID batting : {TeamID::DEF, TeamID::NS}) {
        teams.currentBattingTeam = batting;
        for (int t = 1; t < TEAM_COUNT; ++t) {
            teams.currentFieldingTeam = static_cast<TeamID>(t);
            level.SetFieldName(teams.GetCurrentTeamNames());
            probe.SetText(teams.GetCurrentTeamFullNames());
            const bool fits = probe.LineCount() == 1 && probe.MeasuredWidth() <= room;
            EXPECT_EQ(shown->text, fits ? teams.GetCurrentTeamFullNames() : teams.GetCurrentTeamNames());
            EXPECT_LE(shown->MeasuredWidth(), fits ? room : 1.0f * h.scene.screenSize().x) << shown->text;
            (fits ? full : brief) += 1;
        }
    }
    EXPECT_GT(full, 0);
    EXPECT_GT(brief, 0) << "some sides' full names are too long for the plate";
}

}  // namespace
