#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "SceneHarness.h"
#include "ScreenShots.h"
#include "core/GST.h"
#include "levels/TimeControl.h"
#include "platform/runtime/GameObject.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIText.h"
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

// Canvas elements in the order they are drawn (parents before children, siblings in order).
void DrawOrder(const Transform& t, std::vector<const GameObject*>& out) {
    out.push_back(&t.gameObject());
    for (const Transform* child : t.children()) DrawOrder(*child, out);
}

// Words shown on the screen that falling pieces are drawn over: "WIN STREAK", "+100 COINS" and the
// score must read whole, so the pieces pass behind them.
std::vector<std::string> WordsUnder(const Scene& scene, const GameObject& layer) {
    std::vector<const GameObject*> order;
    if (const GameObject* canvas = scene.FindWithTag("Canvas")) DrawOrder(canvas->transform, order);
    const auto at = std::find(order.begin(), order.end(), &layer);
    std::vector<std::string> covered;
    if (at == order.end()) return {"the layer is not on the canvas"};
    for (auto it = order.begin(); it != at; ++it) {
        const auto* text = (*it)->GetComponent<UIText>();
        if (text != nullptr && !text->text.empty() && (*it)->activeInHierarchy())
            covered.push_back(text->text);
    }
    return covered;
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
    ASSERT_NE(LevelGUIControl::instance->WinStreaktext, nullptr);
    EXPECT_TRUE(Shown(LevelGUIControl::instance->WinStreaktext));
    EXPECT_EQ(WordsUnder(h.scene, *win), std::vector<std::string>{}) << "words the paper falls over";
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
    EXPECT_EQ(WordsUnder(h.scene, *coins), std::vector<std::string>{}) << "words the coins fall over";
    shots.Take(h.scene, "coins-falling");
    TimeControl::instance->CoinParticle(false);
    h.Frame();
    EXPECT_FALSE(Shown(coins));
}

}  // namespace
