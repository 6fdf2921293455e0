/*
 * Listens to the store through a sound device that keeps a list of its plays and through recorded
 * analytics. HeardStore registers a silent clip for the sounds in the list, hands both services to
 * the scene before it is assembled and waits for the menu. The tests then compare counts taken
 * before and after an action, since the menu and the store make sounds of their own.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "StoreHarness.h"
#include "platform/audio/AudioDevice.h"
#include "platform/services/AnalyticsRecorder.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIScrollStrip.h"
#include "services/SoundData.h"
#include "store/StoreItemControl.h"
#include "store/StorePushControl.h"
#include "store/StorePushItem.h"
#include "store/TeamGen.h"

namespace {

// The store over a silent sound device that remembers what it played, with the analytics recorded.
struct HeardStore {
    // The harness is declared last and so destroyed first, which keeps the device and the
    // analytics alive for as long as the scene points to them.
    AudioDevice device{false};
    AnalyticsRecorder analytics;
    SoundData sounds = SoundData::Load();
    std::unique_ptr<StoreHarness> h;

    HeardStore() {
        // Slots without a clip are skipped, and a clip named by several slots is added once.
        // Sixteen zero samples are enough, as only the record of the play matters.
        for (const std::string& clip : sounds.slotClips) {
            if (!clip.empty() && device.FindClip(clip) == NO_CLIP)
                device.AddClip(clip, std::vector<float>(16, 0));
        }
        h = std::make_unique<StoreHarness>(3, false, [this](StoreHarness& s) {
            s.scene.services().audio = &device;
            s.scene.services().analytics = &analytics;
        });
        EXPECT_TRUE(h->ToMainMenu());
    }
    // Plays of a slot's clip among the device's recent ones.
    int Heard(SoundList slot) const {
        // Counts by clip name, so slots that share a clip are counted together.
        const std::vector<std::string> plays = device.RecentPlays();
        return static_cast<int>(
            std::count(plays.begin(), plays.end(), sounds.slotClips[static_cast<size_t>(slot)]));
    }
};

TEST(StoreSound, CardsClickGettingATeamCheersAndBothAreReported) {
    HeardStore s;
    StoreHarness& h = *s.h;
    h.Press(LevelGUIControl::instance->StoreButton);
    h.Frame();
    TeamGen* teams = TeamGen::instance;
    const int clicks = s.Heard(SoundList::ButtonClick);
    EXPECT_GT(clicks, 0) << "the card centred on opening clicks";
    const TeamID first = teams->currentTeam();
    h.PressKey(Key::Left);
    // Both conditions are needed: a strip that has not begun to move is also at rest, and only the
    // changed card shows that the move took place.
    ASSERT_TRUE(h.RunUntil([&] { return !teams->touchRect->moving() && teams->currentTeam() != first; }, 3));
    EXPECT_GT(s.Heard(SoundList::ButtonClick), clicks) << "a new card in the middle clicks";

    const TeamID t = teams->currentTeam();
    const int cheers = s.Heard(SoundList::Victory);
    // Enter acts as the buy button here. Once the team is owned, the same key further down selects
    // it to bat.
    h.PressKey(Key::Enter);
    ASSERT_TRUE(StoreItemControl::instance->shown());
    EXPECT_EQ(s.Heard(SoundList::Victory), cheers + 1) << "the new-item screen cheers";
    EXPECT_EQ(s.analytics.Count("Unlocked Teams:" + TeamHandler::DisplayName(t)), 1);

    // Back in the store, the team is taken.
    h.PressBack();
    h.Frame();
    h.PressKey(Key::Enter);
    EXPECT_EQ(h.Batting(), t);
    EXPECT_EQ(s.analytics.Count("Selected Team:" + TeamHandler::StoreName(t)), 1);
}

// Passes through the trial first, because only the buy step leads to the celebration. The count is
// taken just before the purchase, so exactly one cheer must belong to it.
TEST(StoreSound, TheOffersCelebrationCheers) {
    HeardStore s;
    StoreHarness& h = *s.h;
    AndroidBackButton::instance->SetCurrentState(AndroidBackButton::GAME_OVER);
    StorePushControl* offer = StorePushControl::instance;
    offer->ShowOffer();
    h.Frame();
    h.Press(&offer->PickorBuy->gameObject());
    offer->ShowOffer();
    h.Frame();
    ASSERT_TRUE(offer->showingBuyStep());
    const int cheers = s.Heard(SoundList::Victory);
    h.Press(&offer->PickorBuy->gameObject());
    ASSERT_TRUE(offer->StoreItmePush->GetComponent<StorePushItem>()->shown());
    EXPECT_EQ(s.Heard(SoundList::Victory), cheers + 1);
}

}  // namespace
