/*
 * Opens the dive store from the main menu and checks its packs, their names and pictures, buying,
 * and the arrow keys that move along and between the two strips. The DiveStore fixture brings the
 * harness to the open store, and StepTo moves the dive strip and waits for it to settle. The tests
 * then read the current pack from DiveGen and the dives owned from the harness balance.
 */
#include <gtest/gtest.h>

#include "StoreHarness.h"
#include "platform/ui/UIBuilder.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIScrollStrip.h"
#include "platform/ui/UIText.h"
#include "store/DiveGen.h"
#include "store/DiveIDScript.h"
#include "store/StoreItemControl.h"
#include "store/TeamGen.h"

namespace {

struct DiveStore : StoreHarness {
    DiveGen* dives = nullptr;
    explicit DiveStore(int divesInHand = 0)
        : StoreHarness(4, false, [divesInHand](StoreHarness& s) {
              if (divesInHand > 0) s.economy.Give(Store::DIVE_ID, divesInHand);
          }) {
        EXPECT_TRUE(ToMainMenu());
        StoreControl::instance->OpenDiveStore();
        Frame();
        Frame();
        // Read only after the store has been opened and two frames have run; the tests use this
        // pointer without checking it.
        dives = DiveGen::instance;
    }
    // Waits until the strip has stopped and its pending update is done, because currentTeam may
    // lag behind before that. A step past the end simply changes nothing, and the 3 s limit is not
    // reported, so callers check the pack themselves.
    void StepTo(int direction) {
        PressKey(direction > 0 ? Key::Right : Key::Left);
        RunUntil([&] { return !dives->touchRect->moving() && !dives->shouldUpdate; }, 3);
    }
};

TEST(DiveStore, ThreePacksOfThreeFiveAndEightInThatOrder) {
    DiveStore h;
    const auto& items = h.dives->touchRect->content->children();
    ASSERT_EQ(items.size(), 3u);
    const DiveID order[] = {DiveID::DIVE3, DiveID::DIVE5, DiveID::DIVE8};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(items[i]->gameObject().GetComponent<DiveIDScript>()->GetDiveID(), order[i]);
        EXPECT_EQ(items[i]->gameObject().name, DiveGen::GetSpriteName(order[i]));
        EXPECT_FALSE(items[i]->gameObject().GetComponent<UIImage>()->picture.empty());
    }
    EXPECT_EQ(h.dives->currentTeam(), DiveID::DIVE3);
    EXPECT_EQ(h.dives->teamName->text, "DIVES x3");
    EXPECT_EQ(UIBuilder::LabelOf(*h.dives->BuyPick)->text, "GET 3 DIVES");
    EXPECT_EQ(h.dives->BuyPick->gameObject().GetComponent<UIImage>()->color, h.dives->buyImage);
    EXPECT_TRUE(StoreControl::instance->focusOnDives());
    h.Shot("dive-store");
}

TEST(DiveStore, PackNamesAndPicturesWithTheirFallback) {
    EXPECT_EQ(DiveGen::GetDiveName(DiveID::DIVE5), "DIVES x5");
    EXPECT_EQ(DiveGen::GetDiveName(DiveID::DIVE8), "DIVES x8");
    EXPECT_EQ(DiveGen::GetSpriteName(DiveID::DIVE8), "storeDive_x8");
    // The value 7 matches no pack, so both lookups fall back to the single dive instead of
    // failing.
    EXPECT_EQ(DiveGen::GetDiveName(static_cast<DiveID>(7)), "1 Dive");
    EXPECT_EQ(DiveGen::GetSpriteName(static_cast<DiveID>(7)), "storeDive_x1");
}

TEST(DiveStore, BuyingFiveDivesWithTwoInHandLeavesSeven) {
    DiveStore h(2);
    h.StepTo(1);
    ASSERT_EQ(h.dives->currentTeam(), DiveID::DIVE5);
    EXPECT_EQ(h.dives->teamName->text, "DIVES x5");
    h.Press(&h.dives->BuyPick->gameObject());
    // Each purchase adds to what is in hand: 2 and 5 make 7, the Enter key buys the same pack
    // again for 12, and the pack of eight then brings it to 20.
    EXPECT_EQ(h.Balance(Store::DIVE_ID), 7);
    EXPECT_EQ(h.dives->currentTeam(), DiveID::DIVE5) << "the strip stays on the pack";
    EXPECT_TRUE(StoreControl::instance->IsStoreOpen()) << "packs are bought again and again";
    h.PressKey(Key::Enter);
    EXPECT_EQ(h.Balance(Store::DIVE_ID), 12);
    h.StepTo(1);
    h.PressKey(Key::Enter);
    EXPECT_EQ(h.Balance(Store::DIVE_ID), 20);
    h.StepTo(1);
    EXPECT_EQ(h.dives->currentTeam(), DiveID::DIVE8) << "the strip ends at the last pack";
}

TEST(DiveStore, TheArrowsWorkTheStripInHandAndUpAndDownChangeStrips) {
    DiveStore h;
    TeamGen* teams = TeamGen::instance;
    // Remembered so the test can tell that the arrows moved only the strip in hand and left the
    // team strip alone.
    const TeamID team = teams->currentTeam();
    h.StepTo(1);
    EXPECT_EQ(h.dives->currentTeam(), DiveID::DIVE5);
    EXPECT_EQ(teams->currentTeam(), team);
    h.PressKey(Key::Up);
    EXPECT_FALSE(StoreControl::instance->focusOnDives());
    // The batting side is the strip's last card: the strip moves back.
    h.PressKey(Key::Left);
    // StepTo would wait for the dive strip, so the team strip needs a wait of its own here.
    h.RunUntil([&] { return !teams->touchRect->moving() && !teams->shouldUpdate; }, 3);
    EXPECT_NE(teams->currentTeam(), team);
    EXPECT_EQ(h.dives->currentTeam(), DiveID::DIVE5);
    h.PressKey(Key::Down);
    EXPECT_TRUE(StoreControl::instance->focusOnDives());
}

}  // namespace
