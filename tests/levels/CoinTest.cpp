/*
 * Tests when pickups appear on the pitch and what happens when a batsman runs through one. The
 * spawner cases register bare templates under the names Coin and DiveToken, ask for a placement by
 * run number, step past the wait and count the spawner's children by name. Chances are set to 0 or
 * 1, so the outcome does not depend on the random draw. The last case works on a single Coin and
 * calls its trigger directly instead of moving colliders together.
 */
#include <gtest/gtest.h>

#include "core/IBatsman.h"
#include "core/ISoundControl.h"
#include "levels/Coin.h"
#include "levels/CoinSpawner.h"
#include "levels/CoolSpawner.h"
#include "platform/physics/Collider.h"
#include "platform/runtime/Scene.h"

namespace {

constexpr float FRAME = 1.0f / 60;

class Pickup : public Component {};

class CoinSpawnerTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* name : {"Coin", "DiveToken"}) {
            // The name is captured by value, as the template runs long after the loop variable is
            // gone.
            scene.RegisterTemplate(name, [name](Scene& s, Transform* parent) -> GameObject& {
                GameObject& o = s.CreateObject(name, parent);
                o.AddComponent<Pickup>();
                o.AddComponent<CoolSpawner>();
                return o;
            });
        }
        spawner = scene.CreateObject("CoinSpawner", nullptr, "CoinSpawner").AddComponent<CoinSpawner>();
        spawner->waitTime = 0.3f;
        scene.Begin();
        scene.Step(FRAME);
    }
    void Steps(float seconds) {
        for (float t = 0; t < seconds; t += FRAME) scene.Step(FRAME);
    }
    int Count(const char* name) const {
        int n = 0;
        // Placed objects are parented to the spawner, so its children are the complete list of
        // what lies on the pitch.
        for (Transform* c : spawner->transform().children()) n += c->gameObject().name == name ? 1 : 0;
        return n;
    }

    Scene scene{4};
    CoinSpawner* spawner = nullptr;
};

TEST_F(CoinSpawnerTest, EmptyListsNeverPlaceAnything) {
    for (int n = 0; n < 5; ++n) spawner->SpawnCoin(n);
    Steps(1);
    EXPECT_TRUE(spawner->transform().children().empty());
}

TEST_F(CoinSpawnerTest, ACertainChanceAtTheHitPlacesACoinAfterTheWait) {
    spawner->probabilites = {1.0f};
    spawner->diveProbs = {0.0f};
    spawner->SpawnCoin(0);
    // With a wait of 0.3 s, nothing may be there after about 0.25 s, and the extra 0.1 s carries
    // it past the limit.
    Steps(0.25f);
    EXPECT_EQ(Count("Coin"), 0);
    Steps(0.1f);
    ASSERT_EQ(Count("Coin"), 1);
    const Transform& coin = *spawner->transform().children().front();
    EXPECT_FLOAT_EQ(coin.position().x, CoinSpawner::SPAWN_X);  // no batsman: the striker's side
    EXPECT_NEAR(coin.localEulerAngles.x, 90, 0.05f);
}

TEST_F(CoinSpawnerTest, RunsPastTheListAndZeroChancesPlaceNothing) {
    spawner->probabilites = {0.0f, 1.0f};
    spawner->diveProbs = {0.0f, 1.0f};
    spawner->SpawnCoin(0);
    // The lists have entries for 0 and 1 only, so run 2 lies past the end and must count as no
    // chance rather than be read.
    spawner->SpawnCoin(2);
    Steps(1);
    EXPECT_TRUE(spawner->transform().children().empty());
    spawner->SpawnCoin(1);
    Steps(1);
    EXPECT_EQ(Count("DiveToken"), 1);
}

TEST_F(CoinSpawnerTest, TheTutorialAsksForADiveTokenWithANegativeRun) {
    spawner->probabilites = {0.0f};
    // Coin chances are zero and the dive list is empty, so the token can only come from the
    // negative run itself.
    spawner->SpawnCoin(-1);
    Steps(1);
    EXPECT_EQ(Count("DiveToken"), 1);
}

TEST_F(CoinSpawnerTest, NoChanceDiveTokensDuringTheTutorial) {
    spawner->probabilites = {1.0f};
    spawner->diveProbs = {1.0f};
    // Both chances are certain, so the missing token is due to the tutorial answer alone; the coin
    // is still placed.
    spawner->isTutorial = [] { return true; };
    spawner->SpawnCoin(0);
    Steps(1);
    EXPECT_EQ(Count("Coin"), 1);
    EXPECT_EQ(Count("DiveToken"), 0);
}

TEST_F(CoinSpawnerTest, AResetClearsThePitchAndWaitingPlacements) {
    spawner->probabilites = {1.0f, 1.0f};
    spawner->SpawnCoin(0);
    Steps(0.5f);
    spawner->SpawnCoin(1);
    // At this point one coin lies on the pitch and a second is still waiting. The full second
    // stepped afterwards outlasts the 0.3 s wait, so a placement that survived the reset would be
    // seen.
    spawner->ResetCoins();
    Steps(1.0f);
    EXPECT_TRUE(spawner->transform().children().empty());
}

// Hears which clips are asked for.
struct HeardSounds : Component, ISoundControl {
    std::vector<SoundList> played;
    void VolumeDown() override {}
    void PlayClip(SoundList clip) override { played.push_back(clip); }
};

TEST(CoinTest, BothBatsmenRunningThroughGiveOneCoin) {
    Scene scene{1};
    auto* sounds = scene.CreateObject("Sound").AddComponent<HeardSounds>();
    GameObject& coinObject = scene.CreateObject("Coin");
    auto* coin = coinObject.AddComponent<Coin>();
    auto* box = coinObject.AddComponent<BoxCollider>();
    coinObject.AddComponent<CoolSpawner>();
    auto* one = scene.CreateObject("Batsman1").AddComponent<BoxCollider>();
    auto* two = scene.CreateObject("Batsman2").AddComponent<BoxCollider>();
    auto* ball = scene.CreateObject("Ball").AddComponent<SphereCollider>();
    scene.Begin();
    scene.Step(FRAME);
    // A collider that is not a batsman must leave the coin untouched.
    coin->OnTriggerEnter(*ball);
    EXPECT_FALSE(coin->collected());
    coin->OnTriggerEnter(*one);
    // No frame passes between the two entries, so the coin itself has to remember that it was
    // taken.
    coin->OnTriggerEnter(*two);
    EXPECT_TRUE(coin->collected());
    EXPECT_FALSE(box->enabled());
    EXPECT_EQ(sounds->played, std::vector<SoundList>{SoundList::CollectCoin}) << "one ding for one coin";
    // 40 frames are about 0.67 s, enough for the fade to finish.
    for (int i = 0; i < 40; ++i) scene.Step(FRAME);
    EXPECT_EQ(scene.Find("Coin"), nullptr);  // vanished after its 0.49 s grow-and-fade
}

}  // namespace
