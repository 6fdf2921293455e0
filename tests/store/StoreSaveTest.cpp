#include <gtest/gtest.h>

#include "TestTemp.h"

#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "StoreHarness.h"
#include "platform/save/SaveFile.h"
#include "platform/save/SqliteBalanceStorage.h"
#include "platform/save/SqliteKeyValueStore.h"
#include "platform/ui/UIButton.h"
#include "store/StoreItemControl.h"
#include "store/StorePushControl.h"
#include "store/TeamGen.h"

namespace {

// The match scene over a save on disk, as the game keeps it: the stored keys and the balances share
// one file, and every commit to it is counted.
struct SavedScene {
    std::filesystem::path dir = TestTempPath("zintara-store-save");
    std::shared_ptr<SaveFile> save;
    std::unique_ptr<SqliteKeyValueStore> prefs;
    std::unique_ptr<EconomyStore> economy;
    ArtLibrary art;
    Scene scene{6};

    SavedScene() {
        std::filesystem::remove_all(dir);
        save = SaveFile::Open(dir);
        prefs = std::make_unique<SqliteKeyValueStore>(save);
        economy = std::make_unique<EconomyStore>(std::make_unique<SqliteBalanceStorage>(save));
        Store::InitialiseEconomy(economy.get());
        RegisterGameArt(art);
        scene.services().pictures = &art;
        scene.services().prefs = prefs.get();
        scene.services().economy = economy.get();
        SceneOptions o;
        o.headless = true;
        AssembleScene(scene, o);
    }
    ~SavedScene() { std::filesystem::remove_all(dir); }

    void Frame() { scene.Step(1.0f / FRAME_RATE); }
    bool ToMainMenu() {
        for (int i = 0; i < 30 * FRAME_RATE; ++i) {
            Frame();
            if (AndroidBackButton::instance != nullptr &&
                AndroidBackButton::instance->GetCurrentState() == AndroidBackButton::MAIN_MENU &&
                StoreHarness::LevelShown())
                return true;
        }
        return false;
    }
    // A tap on a button; returns the commits the save made in that frame.
    long long Press(const GameObject* o) {
        const long long before = save->commitCount();
        const Vector2 at = o->GetComponent<UIRect>()->ScreenPosition();
        scene.input().AddTouch({TouchEvent::Phase::Down, at, 0});
        scene.input().AddTouch({TouchEvent::Phase::Up, at, 0});
        Frame();
        return save->commitCount() - before;
    }
    // What another process reading the file now would find.
    std::map<std::string, int> Balances() const {
        return SqliteBalanceStorage(SaveFile::OpenForReading(dir)).LoadAll();
    }
    int Key(const std::string& key, int fallback) const {
        return SqliteKeyValueStore(SaveFile::OpenForReading(dir)).GetInt(key, fallback);
    }
};

TEST(StoreSave, APurchaseIsOneCommitOfTheItemAndEverythingThatGoesWithIt) {
    SavedScene h;
    ASSERT_TRUE(h.ToMainMenu());
    ASSERT_EQ(h.Key("unlockedFirstTeam", 0), 0);

    // A team from the store, with the first-team flag.
    h.Press(LevelGUIControl::instance->StoreButton);
    TeamGen* teams = TeamGen::instance;
    teams->CentreOn(TeamID::India);
    h.Frame();
    ASSERT_EQ(teams->currentTeam(), TeamID::India);
    EXPECT_EQ(h.Press(&teams->BuyPick->gameObject()), 1);
    EXPECT_EQ(h.Balances()["team_india"], 1);
    EXPECT_EQ(h.Key("unlockedFirstTeam", 0), 2);
    h.Press(StoreItemControl::instance->screen->FindDescendant("PlayButton"));

    // A trial and its purchase: the trial with the batting side, then the team, the bonus and the
    // trial's end.
    AndroidBackButton::instance->SetCurrentState(AndroidBackButton::GAME_OVER);
    StorePushControl* offer = StorePushControl::instance;
    offer->ShowOffer();
    h.Frame();
    ASSERT_TRUE(offer->IsShowing());
    const TeamID trial = static_cast<TeamID>(offer->TeamNumber());
    EXPECT_EQ(h.Press(&offer->PickorBuy->gameObject()), 1);
    EXPECT_EQ(h.Key("StorePushTrialTeam", 0), static_cast<int>(trial));
    EXPECT_EQ(h.Key("currentBattingTeam", 0), TeamHandler::StoredNumberOf(trial));
    offer->ShowOffer();
    h.Frame();
    ASSERT_TRUE(offer->showingBuyStep());
    EXPECT_EQ(h.Press(&offer->PickorBuy->gameObject()), 1);
    std::map<std::string, int> balances = h.Balances();
    EXPECT_EQ(balances[STI::GetTeamID(trial)], 1);
    EXPECT_EQ(balances[Store::GOLD_COIN_ID], StorePushControl::BONUS_COINS);
    EXPECT_EQ(h.Key("StorePushTrialTeam", -1), 0);
    // Until the celebration's play button takes the team, the player's own side bats.
    EXPECT_EQ(h.Key("currentBattingTeam", 0), TeamHandler::StoredNumberOf(TeamID::DEF));
}

}  // namespace
