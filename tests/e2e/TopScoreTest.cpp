#include <gtest/gtest.h>

#include "SceneHarness.h"
#include "core/GST.h"
#include "core/Keys.h"
#include "core/OverLog.h"
#include "platform/ui/ScreenParts.h"
#include "ui/HUDControl.h"

namespace {

// The first game on a fresh save sets a new top; when the next game starts at 0 the top line says
// what the top is, not that 0 is a new one.
TEST(TopScore, TheNextGameStartsWithTheTopNotANewTop) {
    SceneHarness h(21, true);
    auto* hud = h.scene.FindComponent<HUDControl>();
    auto* log = h.scene.FindComponent<OverLog>();
    ASSERT_NE(hud, nullptr);
    bool sawNewTop = false;
    ASSERT_TRUE(h.RunUntil(
        [&] {
            sawNewTop = sawNewTop || ScreenParts::Text(hud->TopScore1).starts_with("NEW TOP ");
            return GST::instance->gamesSinceLaunch() == 2 && log->overInPlay();
        },
        3600))
        << "the first game never ended";
    EXPECT_TRUE(sawNewTop) << "the first game's runs set a new top";
    const int top = h.prefs.GetInt(std::string(Keys::highscore.name), 0);
    ASSERT_GT(top, 0);
    EXPECT_EQ(GST::instance->GetScore(), 0);
    EXPECT_EQ(ScreenParts::Text(hud->TopScore1), "TOP " + std::to_string(top));
    EXPECT_EQ(ScreenParts::Text(hud->SocialName), "TOP SCORE " + std::to_string(top));
}

}  // namespace
