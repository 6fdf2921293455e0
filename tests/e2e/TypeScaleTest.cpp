#include <gtest/gtest.h>

#include <SDL_ttf.h>

#include <cmath>
#include <string>
#include <vector>

#include "ScreenShots.h"
#include "e2e/RecordedScreensHarness.h"
#include "platform/ui/Fonts.h"
#include "platform/ui/ScreenParts.h"
#include "platform/ui/UIText.h"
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
    for (const bool afterAGame : {false, true}) {
        SCOPED_TRACE(afterAGame ? "game-over menu" : "level screen");
        RecordedScreensHarness h(21, false);
        ASSERT_TRUE(h.RunUntil([] { return ScreenParts::Shown(LevelGUIControl::instance->TapButton); }, 30));
        if (afterAGame) {
            h.Press(LevelGUIControl::instance->TapButton);
            const auto* slide = h.scene.FindComponent<SlidePanelControl>();
            ASSERT_TRUE(h.RunUntil([&] { return ScreenParts::Shown(slide->mainButtons); }, 240));
            // The offers and the buttons have come in.
            h.Run(2);
        }
        ScreenShots shots(h.scene);
        if (shots.on()) shots.Take(h.scene, afterAGame ? "type-scale-game-over" : "type-scale-level");
        for (const Small& s : SmallLabels(h.scene))
            ADD_FAILURE() << s.where << ": cap height " << s.cap << " px";
    }
}

}  // namespace
