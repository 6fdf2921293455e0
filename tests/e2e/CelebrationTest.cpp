#include <gtest/gtest.h>

#include "SceneHarness.h"
#include "ScreenShots.h"
#include "core/GST.h"
#include "levels/TimeControl.h"
#include "platform/runtime/GameObject.h"
#include "platform/ui/UIImage.h"
#include "ui/LevelGUIControl.h"

namespace {

bool Shown(const GameObject* o) {
    return o != nullptr && o->activeInHierarchy();
}

GameObject* LayerOf(Scene& scene, const char* name) {
    for (const auto& o : scene.objects()) {
        if (!o->destroyed() && o->name == name) return o.get();
    }
    return nullptr;
}

// A won over, played by the built-in player, is celebrated with paper falling over the level screen
// while YOU WON is up; it stops when the next over starts.
TEST(Celebration, AWonOverRainsConfettiUntilTheNextOverStarts) {
    SceneHarness h(4, true);
    ScreenShots shots{h.scene};
    GameObject* win = LayerOf(h.scene, "winLayer");
    ASSERT_NE(win, nullptr);
    EXPECT_FALSE(Shown(win)) << "nothing to celebrate yet";
    ASSERT_TRUE(h.RunUntil(
        [&] { return LevelGUIControl::instance != nullptr && Shown(LevelGUIControl::instance->YouWon); },
        120))
        << "no over was won";
    EXPECT_TRUE(Shown(win)) << "the paper falls with YOU WON";
    ASSERT_FALSE(win->transform.children().empty());
    h.Run(0.8);
    shots.Take(h.scene, "won-over-confetti");
    ASSERT_TRUE(h.RunUntil([] { return GST::instance->CurrentState() == GST::GAME_PLAY; }, 30));
    h.Run(1.0);
    EXPECT_FALSE(Shown(win)) << "and stops in play";
}

// The coins of a gift or a watched video fall over the screen, as picture coins, while asked for.
TEST(Celebration, CoinsFallWhileTheCoinCelebrationLasts) {
    SceneHarness h(4);
    ScreenShots shots{h.scene};
    h.Run(1.0);
    GameObject* coins = LayerOf(h.scene, "coinsLayer");
    ASSERT_NE(coins, nullptr);
    ASSERT_NE(TimeControl::instance, nullptr);
    TimeControl::instance->CoinParticle(true);
    h.Frame();
    ASSERT_TRUE(Shown(coins));
    ASSERT_FALSE(coins->transform.children().empty());
    const GameObject* piece = &coins->transform.children().front()->gameObject();
    EXPECT_EQ(piece->GetComponent<UIImage>()->picture, "Icon_Coin");
    const float y = piece->transform.localPosition.y;
    h.Run(0.5);
    EXPECT_NE(piece->transform.localPosition.y, y) << "they fall";
    shots.Take(h.scene, "coins-falling");
    TimeControl::instance->CoinParticle(false);
    h.Frame();
    EXPECT_FALSE(Shown(coins));
}

}  // namespace
