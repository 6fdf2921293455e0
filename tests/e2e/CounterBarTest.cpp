/*
 * Drives a running scene through a table of economy changes and, one frame after each, compares
 * the bar's two texts with the expected coins and the economy's own dive balance.
 */
#include <gtest/gtest.h>

#include "SceneHarness.h"
#include "core/Store.h"
#include "platform/ui/ScreenParts.h"
#include "ui/CdControl.h"

namespace {

// The counter bar, once shown, follows every change of the balances it shows: paying 100 coins for
// a review, a dive spent on the field, a pack bought.
TEST(CounterBar, ShowsTheBalancesHeldAfterEveryChange) {
    SceneHarness h(11);
    h.Frame();
    auto* bar = h.scene.FindComponent<CdControl>();
    ASSERT_NE(bar, nullptr);
    // Giving the difference makes the start exactly 250, which the literal texts below rely on:
    // 250 - 100 = 150, then 150 + 20 = 170.
    ASSERT_TRUE(h.economy.Give(Store::GOLD_COIN_ID, 250 - h.economy.GetBalance(Store::GOLD_COIN_ID)));
    bar->SetState(1);
    h.Frame();
    const auto shown = [&](GameObject* text) { return ScreenParts::Text(text); };
    ASSERT_EQ(shown(bar->coinText), "250");

    struct Change {
        const char* what;
        std::string item;
        int amount;
        const char* coins;
    };
    const int dives = h.economy.GetBalance(Store::DIVE_ID);
    // The rows build on each other: the pack comes before the spent dive, so there is one to take
    // even from a start of zero.
    for (const Change& c : {Change{"a review paid", Store::GOLD_COIN_ID, -100, "150"},
                            Change{"a dive pack bought", Store::DIVE_ID, 3, "150"},
                            Change{"a dive spent", Store::DIVE_ID, -1, "150"},
                            Change{"a video watched", Store::GOLD_COIN_ID, 20, "170"}}) {
        SCOPED_TRACE(c.what);
        // The sign picks the call, and Take gets a positive amount: -100 becomes Take of 100.
        ASSERT_TRUE(c.amount > 0 ? h.economy.Give(c.item, c.amount) : h.economy.Take(c.item, -c.amount));
        h.Frame();
        EXPECT_EQ(shown(bar->coinText), c.coins);
        EXPECT_EQ(shown(bar->diveText), std::to_string(h.economy.GetBalance(Store::DIVE_ID)));
    }
    EXPECT_EQ(h.economy.GetBalance(Store::DIVE_ID), dives + 2);
}

}  // namespace
