#include <gtest/gtest.h>

#include "SceneHarness.h"
#include "core/GST.h"
#include "platform/ui/UIRect.h"
#include "ui/LevelGUIControl.h"
#include "ui/ScreenParts.h"

namespace {

// The level screen before the first game: the match starts from TAP TO PLAY as soon as the button
// is shown, while the menu buttons are still sliding in, by a tap on it or by Enter (Space sends
// Enter too).
TEST(LevelScreenStart, TheMatchStartsAsSoonAsTapToPlayIsShownByTapOrEnter) {
    for (const bool byKey : {false, true}) {
        SCOPED_TRACE(byKey ? "Enter" : "a tap on the button");
        SceneHarness h(31);
        const auto state = [] { return GST::instance->CurrentState(); };
        const LevelGUIControl* level = nullptr;
        ASSERT_TRUE(h.RunUntil(
            [&] {
                level = LevelGUIControl::instance;
                return level != nullptr && ScreenParts::Shown(level->TapButton);
            },
            20))
            << "TAP TO PLAY never came";
        EXPECT_EQ(state(), GST::GAME_LEVEL);
        EXPECT_TRUE(!ScreenParts::Shown(level->SettingPlay) || level->seq1.IsActive())
            << "the menu buttons are still coming in";
        if (byKey) {
            h.scene.input().PressKey(Key::Enter);
        } else {
            const Vector2 at = level->TapButton->GetComponent<UIRect>()->ScreenPosition();
            h.scene.input().AddTouch({TouchEvent::Phase::Down, at, 0});
            h.scene.input().AddTouch({TouchEvent::Phase::Up, at, 0});
        }
        EXPECT_TRUE(h.RunUntil([&] { return state() == GST::GAME_PLAY; }, 2)) << "the press was lost";
    }
}

}  // namespace
