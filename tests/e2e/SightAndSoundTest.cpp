/*
 * Plays the real match scene on a silent audio device and checks what a player would hear and see:
 * clips, crease glow, dust, bails, signs, camera shake, pause screen. HeardScene hands the device
 * and its clips to the scene before assembling it, and every test builds a single HeardScene of
 * its own. A test drives play by input and waits, calls Forget just before the moment it cares
 * about, and then asks Heard what was played after it. Visual checks read the live scene objects
 * directly, so they depend on how long the scene has been run since the event.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "PlannedMatchHarness.h"
#include "ScreenShots.h"
#include "core/GST.h"
#include "core/Keys.h"
#include "field/BallControl.h"
#include "field/Batsman.h"
#include "field/Bowl.h"
#include "field/BowlerControl.h"
#include "field/CameraShake.h"
#include "field/DustPuff.h"
#include "field/FlyingBails.h"
#include "field/UmpireAnim.h"
#include "field/Wicket.h"
#include "levels/LevelGenerator.h"
#include "platform/audio/AudioDevice.h"
#include "platform/audio/Synth.h"
#include "platform/physics/Collider.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextMesh.h"
#include "platform/runtime/DataFile.h"
#include "platform/runtime/Scene.h"
#include "platform/save/EconomyStore.h"
#include "platform/save/MemoryKeyValueStore.h"
#include "platform/ui/UIButton.h"
#include "scene/SceneAssembly.h"
#include "services/SoundData.h"
#include "ui/GlowShape.h"
#include "ui/HUDControl.h"
#include "ui/LevelGUIControl.h"
#include "ui/MeterUIscript.h"
#include "ui/PausePanel.h"
#include "ui/SixVortle.h"

namespace {

// The real match scene on a silent sound device that remembers what it played; the over's plan is
// chosen by the test and the taps are sent by it.
struct HeardScene : PlannedMatchHarness {
    AudioDevice device{false};
    // Pictures of what the player sees, when ZINTARA_SCREENS_SHOT names a folder.
    ScreenShots shots{scene};

    explicit HeardScene(uint64_t seed = 5, int overthrowPercent = 0)
        // A player with every six-meter upgrade: one perfect run per power shot.
        : PlannedMatchHarness(
              seed, overthrowPercent, [](MemoryKeyValueStore& p) { p.SetInt("ObjectiveRewad_Sixes", 1); },
              false) {
        // The pause stops game time: waits count real time.
        clock = Clock::Real;
        // As a member of this struct the device comes to life only after the base constructor has
        // finished. That is why the base is told not to assemble: the service and its clips are
        // put in place here, ahead of Assemble.
        scene.services().audio = &device;
        for (const auto& [name, samples] : Clips()) device.AddClip(name, samples);
        // Sixteen zero samples: the marker makes no sound and matters only by its name, which
        // Forget leaves in the device's list of plays.
        device.AddClip(MARK, std::vector<float>(16, 0.0f));
        SceneOptions options;
        // Pictures need the teams' sheets on the figures; a run that draws nothing goes without.
        options.headless = !shots.on();
        Assemble(options);
    }

    // Loaded on the first call and kept until the program ends, so Clips and ClipOf can go on
    // using the reference without reading the data again.
    static const SoundData& Data() {
        static const SoundData data = SoundData::Load();
        return data;
    }
    // Rendered once for all the tests.
    static const std::vector<std::pair<std::string, std::vector<float>>>& Clips() {
        // The lambda is called on the spot, inside the static's initialisation: the rendering is
        // done on the first call, and the list is const from then on.
        static const auto clips = [] {
            std::vector<std::pair<std::string, std::vector<float>>> all;
            for (const auto& [name, recipe] : Data().recipes) all.emplace_back(name, Synth::Render(recipe));
            return all;
        }();
        return clips;
    }
    // The slot's enum value is the index, so the order of slotClips has to follow the order of
    // SoundList.
    static std::string ClipOf(SoundList slot) { return Data().slotClips[static_cast<size_t>(slot)]; }

    // How many times the slot's clip has been played since the last Forget.
    int Heard(SoundList slot) const {
        // Plays are searched for the marker and counted from the entry after it: with the plays a,
        // mark, b, b, the slot of clip b gives 2 and that of clip a gives 0. Before any Forget, or
        // when the marker is not in the list, the whole list counts; that test also keeps it + 1
        // from stepping past the end.
        const std::vector<std::string> plays = device.RecentPlays();
        const auto it = std::find(plays.begin(), plays.end(), forgetMark_);
        const auto from = forgetMark_.empty() || it == plays.end() ? plays.begin() : it + 1;
        // Clips are compared by name, so two slots that share a clip cannot be told apart here.
        return static_cast<int>(std::count(from, plays.end(), ClipOf(slot)));
    }
    // Adds up the three slots, so one shot gives 1 only while the slots have different clips; a
    // clip shared by two of them would be counted twice.
    int HeardShotHit() const {
        return Heard(SoundList::ShotHit1) + Heard(SoundList::ShotHit2) + Heard(SoundList::ShotHit3);
    }
    // Later Heard calls count only what is played from now on.
    void Forget() {
        // Nothing is erased from the device: the marker is played like any other clip, and Heard
        // looks for its place in the list.
        device.PlayOneShot(AudioChannel::Effects, device.FindClip(MARK));
        forgetMark_ = MARK;
    }

    // The glow over the striker's crease as the player sees it.
    const SpriteRenderer& Glow() const { return *scene.Find("Crease1Glow")->GetComponent<SpriteRenderer>(); }
    // Exact comparison suits the pure 0 and 1 channels the tests ask for. The opacity limit makes
    // a glow of the right colour fail once it has faded to half or below.
    bool GlowIs(float r, float g, float b) const {
        const Color c = Glow().color;
        return c.a > 0.5f && c.r == r && c.g == g && c.b == b;
    }

private:
    static constexpr const char* MARK = "mark";
    std::string forgetMark_;
};

// The second tap is sent while the window is open. Forget stands between the two taps, so the
// PerfectRun count covers the second one alone.
TEST(SightAndSound, TheShotIsHeardAndAPerfectTapLightsTheCreaseGreenAndPlaysPerfectRun) {
    HeardScene f;
    f.StartOver(3);
    ASSERT_TRUE(f.WaitForShot());
    EXPECT_EQ(f.HeardShotHit(), 1) << "one of the three bat sounds";
    EXPECT_EQ(f.Heard(SoundList::ShotHitSix), 0);
    f.FirstTap();
    ASSERT_TRUE(f.WaitForWindow());
    EXPECT_TRUE(f.GlowIs(0, 1, 0)) << "the perfect-run window shows green";
    EXPECT_EQ(f.Glow().sprite, GlowPicture(GlowShape::Ring)) << "in a whole ring";
    f.Run(0.1);
    f.shots.Take(f.scene, "perfect-run");
    f.Forget();
    f.Tap();
    // A tap only queues touches on the input; the scene has to run some frames before its sound
    // can be in the list.
    f.Run(0.1);
    EXPECT_EQ(f.Heard(SoundList::PerfectRun), 1);
    EXPECT_EQ(f.Heard(SoundList::SlowRun), 0);
    // The runner was home when the tap came: the glow swells and goes.
    f.Run(0.5);
    EXPECT_LT(f.Glow().color.a, 0.05f);
}

// Same opening as the perfect run, but the tap is held back until boosterOpen turns false. The
// timing of that one tap is what turns the expected sound and glow around.
TEST(SightAndSound, AWindowLetSlipGlowsYellowAndTheNextTapIsASlowRun) {
    HeardScene f;
    f.StartOver(3);
    ASSERT_TRUE(f.WaitForShot());
    f.FirstTap();
    ASSERT_TRUE(f.WaitForWindow());
    ASSERT_TRUE(f.RunUntil([&] { return !f.b1->boosterOpen(); }, 2));
    EXPECT_TRUE(f.GlowIs(1, 1, 0)) << "the window has shut";
    EXPECT_EQ(f.Glow().sprite, GlowPicture(GlowShape::Dashes)) << "in a dashed ring";
    f.Run(0.2);
    f.Forget();
    f.Tap();
    f.Run(0.1);
    EXPECT_EQ(f.Heard(SoundList::SlowRun), 1);
    EXPECT_EQ(f.Heard(SoundList::PerfectRun), 0);
}

TEST(SightAndSound, AShortRunGlowsRedShowsLateAndPlaysShortRun) {
    HeardScene f;
    ASSERT_TRUE(f.ToASecondRunShortOfTheCrease());
    Batsman* toStriker = f.b1;
    f.Forget();
    f.Tap();
    f.Run(0.1);
    EXPECT_EQ(f.Heard(SoundList::ShortRun), 1);
    EXPECT_TRUE(f.GlowIs(1, 0, 0));
    EXPECT_EQ(f.Glow().sprite, GlowPicture(GlowShape::Cross)) << "under a cross";
    ASSERT_NE(toStriker->LateText, nullptr);
    EXPECT_TRUE(toStriker->LateText->activeSelf()) << "\"Late\" pops up over the runner";
    // Three quarters into its 0.4 s the red is still red at most of its strength, not a fading stain.
    f.Run(0.2);
    // The tap was 0.1 + 0.2 = 0.3 s ago. A red fading evenly from full over 0.4 s would be down to
    // 0.25 by now and fail the 0.5 limit in GlowIs, so this holds the glow to staying strong until
    // late.
    EXPECT_TRUE(f.GlowIs(1, 0, 0)) << "opacity " << f.Glow().color.a;
    f.Run(0.1);
    f.shots.Take(f.scene, "short-run");
    f.Run(1.5);
    EXPECT_FALSE(toStriker->LateText->activeSelf()) << "and goes by itself";
}

TEST(SightAndSound, ADiveIsHeardOnceForThePairAndRaisesDustWhereTheyLand) {
    HeardScene f;
    f.StartOver(2);
    // The dives have to be in the store before the swipe that uses one up.
    ASSERT_TRUE(f.economy.Give("dive_id", 3));
    ASSERT_TRUE(f.WaitForShot());
    f.FirstTap();
    // Waits until the runner has passed the middle of the pitch, z = 0, so the swipe catches him
    // in mid-run.
    ASSERT_TRUE(f.RunUntil([&] { return f.b1->GetPositionZ() < -0.4f; }, 3));
    f.Forget();
    f.Swipe();
    f.Run(0.1);
    ASSERT_TRUE(f.b1->isDiving);
    EXPECT_EQ(f.Heard(SoundList::UseDive), 1);
    for (Batsman* b : {f.b1, f.b2}) {
        ASSERT_NE(b->diveDust, nullptr);
        EXPECT_TRUE(b->diveDust->puffing());
        EXPECT_NEAR(b->diveDust->transform().position().z, b->diveTo.z, 1e-3f) << "where the dive ends";
    }
    f.shots.Take(f.scene, "dive");
    // With the 0.1 s run after the swipe, this makes PUFF_TIME + 0.1 s, a little more than the
    // dust's full time.
    f.Run(DustPuff::PUFF_TIME);
    EXPECT_FALSE(f.b1->diveDust->gameObject().activeSelf()) << "and settles";
}

TEST(SightAndSound, ARunTooManyBreaksTheStumpsAudiblyAndTheUmpireGivesIt) {
    HeardScene f;
    // No power shot earned on the way: its call-out would stand in front of the umpire.
    f.prefs.SetInt("ObjectiveRewad_Sixes", 50);
    // The constructor has already stored 1 under this key; the 50 replaces it before the over
    // starts.
    f.StartOver(2);
    ASSERT_TRUE(f.WaitForShot());
    f.FirstTap();
    f.Forget();
    // The ball allows two runs: the runners are sent again at every arrival until they are run out.
    Wicket* w2 = f.scene.FindWithTag("Wicket2")->GetComponent<Wicket>();
    Wicket* w1 = f.scene.FindWithTag("Wicket1")->GetComponent<Wicket>();
    // The throw may go to either end, so both wickets are watched.
    const auto broken = [&] {
        return w1->stumpsState() == Wicket::BAILS_OFF || w2->stumpsState() == Wicket::BAILS_OFF;
    };
    // The window stays open over several frames. This flag allows one tap per window and is
    // cleared when the window shuts, so the next arrival gets a tap of its own.
    bool tapped = false;
    ASSERT_TRUE(f.RunUntil(
        [&] {
            if (f.b1->boosterOpen() && !tapped) {
                f.Tap();
                tapped = true;
            }
            if (!f.b1->boosterOpen()) tapped = false;
            return broken();
        },
        15))
        << "state " << f.State() << " runs " << f.levels->currentRuns;
    EXPECT_EQ(f.Heard(SoundList::StumpsBreak), 1);
    // The wait above has made sure that at least one wicket is broken; if both are, the first is
    // the one examined.
    Wicket* broken1 = w1->stumpsState() == Wicket::BAILS_OFF ? w1 : w2;
    ASSERT_NE(broken1->bails, nullptr);
    EXPECT_TRUE(broken1->bails->flying()) << "the bails fly";
    // Read as soon as the break is seen, so the height 0.2 s later shows whether the bail rose
    // before it fell.
    const float bailStart = broken1->bails->bails[0]->transform.position().y;
    f.Run(0.2);
    f.shots.Take(f.scene, "run-out");
    EXPECT_GT(broken1->bails->bails[0]->transform.position().y, bailStart) << "up first";
    f.Run(FlyingBails::FLY_TIME);
    EXPECT_FALSE(broken1->bails->bails[0]->activeInHierarchy()) << "and are gone";
    // The umpire is checked only if the game is already over by now; in any other state the test
    // ends with the bails.
    if (f.State() == GST::GAME_OVER) {
        auto* umpire = f.scene.FindWithTag("Umpire")->GetComponent<UmpireAnim>();
        EXPECT_EQ(umpire->currentSprite(), umpire->OutSprite);
        // Two separate things are compared: the sprite the umpire's component says it shows, and
        // the one on the body's renderer that is drawn.
        const auto* body =
            f.scene.FindWithTag("Umpire")->FindDescendant("UmpireBody")->GetComponent<SpriteRenderer>();
        EXPECT_EQ(body->sprite, umpire->OutSprite) << "the signal is drawn";
        ASSERT_NE(umpire->OutSign, nullptr);
        EXPECT_TRUE(umpire->OutSign->activeInHierarchy()) << "and says what it means";
        EXPECT_EQ(umpire->OutSign->GetComponent<TextMesh>()->text, "RUN OUT");
        f.Run(UmpireAnim::OUT_SIGNAL_TIME);
        EXPECT_FALSE(umpire->OutSign->activeInHierarchy()) << "the words go with the finger";
    }
}

TEST(SightAndSound, ASixIsHeardFromTheBatAndTheCommentatorWhoDropsInAndLeaves) {
    HeardScene f;
    // A six meter upgraded all the way: one perfect run earns the power shot.
    f.prefs.SetInt("ObjectiveRewad_Sixes", 1);
    f.StartOver(2);
    ASSERT_TRUE(f.WaitForShot());
    f.FirstTap();
    ASSERT_TRUE(f.WaitForWindow());
    f.Tap();  // a perfect run earns the power shot
    ASSERT_TRUE(f.RunUntil([&] { return Bowl::instance->willBowl; }, 20));
    ASSERT_TRUE(GST::instance->ShouldSpawnPowerUp());
    // The button is pressed only when batting is allowed and the ball is in view; Forget follows,
    // so the shot that earned the power is not counted with the six.
    ASSERT_TRUE(f.RunUntil([&] { return f.shared().canBat && Bowl::instance->ball->IsShown(); }, 20));
    f.Forget();
    // The six button, as the player presses it.
    UIButton* six = HUDControl::instance->sixButton->GetComponent<UIButton>();
    ASSERT_TRUE(six != nullptr && six->onClick);
    f.Run(0.6);
    f.shots.Take(f.scene, "six-button");
    six->onClick();
    // The component is checked before its object is taken, so a scene without it fails at the
    // assertion below instead of following a null pointer.
    GameObject* vortle = f.scene.FindComponent<SixVortle>() != nullptr
                             ? &f.scene.FindComponent<SixVortle>()->gameObject()
                             : nullptr;
    ASSERT_NE(vortle, nullptr);
    ASSERT_TRUE(f.RunUntil([&] { return vortle->activeSelf(); }, 10)) << "the commentator comes on a six";
    GameObject* flash = vortle->GetComponent<SixVortle>()->flash;
    ASSERT_NE(flash, nullptr);
    EXPECT_TRUE(flash->activeInHierarchy()) << "with a flash of the hit";
    EXPECT_EQ(f.Heard(SoundList::ShotHitSix), 1);
    EXPECT_EQ(f.HeardShotHit(), 0);
    EXPECT_EQ(f.Heard(SoundList::SixVortle), 1);
    const float h = f.scene.screenSize().y;
    EXPECT_GT(vortle->transform.localPosition.y, h) << "he starts above the screen";
    // The view shakes and settles; the camera itself, and its six trigger, stay where they are.
    Camera* cam = Camera::Main(f.scene);
    ASSERT_NE(cam, nullptr);
    CameraShake* shake = cam->gameObject().GetComponent<CameraShake>();
    ASSERT_NE(shake, nullptr);
    EXPECT_TRUE(shake->shaking()) << "and a shake of the view";
    const Vector3 standing = cam->transform().position();
    // Angle in degrees between the drawn view and the camera's own direction; a cosine of 0.9998
    // gives about 1.15. Rounding can push the dot product of two unit vectors just past 1, where
    // acos gives NaN, hence the clamp. A roll about the viewing axis does not show in it.
    const auto Turned = [&] {
        const float cosine =
            std::clamp(Vector3::Dot(cam->Projection().Forward(), cam->transform().forward()), -1.0f, 1.0f);
        return std::acos(cosine) * 180.0f / std::numbers::pi_v<float>;
    };
    // Two clocks are needed: the shake is timed in game time, the commentator's drop in real time.
    const double shakeFrom = f.scene.time().time, realFrom = f.scene.time().unscaledTime;
    float turned = 0;
    // The cap of 240 frames keeps a shake that does not settle from hanging the test.
    for (int frame = 0; shake->shaking() && frame < 240; ++frame) {
        f.Frame();
        EXPECT_EQ(cam->Projection().position, cam->transform().position());
        EXPECT_EQ(cam->transform().position(), standing) << "the shake moves the picture, not the camera";
        turned = std::max(turned, Turned());
        if (frame == 3) f.shots.Take(f.scene, "six-shake");
    }
    EXPECT_GT(turned, 0.5f * shake->turn) << "a shake you can see";
    EXPECT_LE(turned, 1.5f * shake->turn) << "and a small one";
    EXPECT_LE(f.scene.time().time - shakeFrom, shake->time + 0.05) << "it settles by itself";
    // The float just below 1 already gives about 0.02 degrees, so this passes only when the cosine
    // comes out as 1 or is clamped to it.
    EXPECT_LT(Turned(), 1e-3f) << "back to the camera's own view";
    // Runs only what is left of the drop after the shake loop. If the drop took 0.5 s and the loop
    // had used 0.3 s, this would add 0.25 s.
    f.Run(SixVortle::DROP_TIME + 0.05 - (f.scene.time().unscaledTime - realFrom));
    EXPECT_NEAR(vortle->transform.localPosition.y, SixVortle::DROP_TO * h, 1.0) << "and drops in";
    EXPECT_FALSE(flash->activeInHierarchy()) << "the flash is gone by then";
    f.shots.Take(f.scene, "six");
    MeterUIscript* meter = MeterUIscript::instance;
    ASSERT_NE(meter, nullptr);
    EXPECT_GE(meter->changeData, 1.0f) << "the meter stays full while he is on";
    // The 0.05 s margin from the wait above carries over, so the check falls just after the full
    // SHOW_TIME.
    f.Run(SixVortle::SHOW_TIME - SixVortle::DROP_TIME);
    EXPECT_FALSE(vortle->activeSelf()) << "and leaves when his call is done";
    EXPECT_FLOAT_EQ(meter->changeData, 0.0f) << "taking the six meter's fill with him";
    // The number and the drawn bar are separate, so both have to be empty.
    EXPECT_FLOAT_EQ(meter->ChangeUI->transform.localScale.y, 0.0f);
}

TEST(SightAndSound, AWonOverIsCelebratedWholeWithThePlayPiecesOutOfTheWay) {
    HeardScene f;
    f.StartOver(2, 1);
    ASSERT_TRUE(f.WaitForShot());
    f.FirstTap();
    ASSERT_TRUE(f.RunUntil([&] { return f.State() == GST::GAME_WON; }, 10));
    // Set after the win is seen, so the Victory clip has to come between the win and the plate to
    // be counted.
    f.Forget();
    LevelGUIControl* level = f.scene.FindComponent<LevelGUIControl>();
    ASSERT_NE(level, nullptr);
    const auto shown = [](GameObject* o) { return o != nullptr && o->activeInHierarchy(); };
    ASSERT_TRUE(f.RunUntil([&] { return shown(level->WinStreaktext); }, 10)) << "the streak plate comes";
    EXPECT_EQ(f.Heard(SoundList::Victory), 1) << "to the sound of a win";
    f.Run(0.6);
    f.shots.Take(f.scene, "won-over");
    // It stays up long enough to be read.
    const double plateAt = f.scene.time().time;
    ASSERT_TRUE(f.RunUntil([&] { return !shown(level->WinStreaktext); }, 10));
    // The plate had already been up for the 0.6 s run above when plateAt was taken, so it stays
    // for about 1.8 s in all.
    EXPECT_GT(f.scene.time().time - plateAt, 1.2);
    f.Run(0.8);
    f.shots.Take(f.scene, "next-over");
    HUDControl* hud = HUDControl::instance;
    // The same list is walked again once the next over is in play, so a piece that was hidden and
    // not brought back is reported by name.
    for (GameObject* o : hud->playOnly) EXPECT_FALSE(shown(o)) << o->name << " is under the level screen";
    EXPECT_TRUE(shown(hud->ScoreTween)) << "the score stays for the bonus to count into";
    ASSERT_TRUE(f.RunUntil([&] { return f.State() == GST::GAME_PLAY; }, 15))
        << "the next over starts by itself";
    f.Run(1.0);
    for (GameObject* o : hud->playOnly) EXPECT_TRUE(shown(o)) << o->name << " is back in play";
}

TEST(SightAndSound, TheFieldsLookIsBuiltFromItsDataWithoutAFault) {
    // A fault in a data file stops the game at start; the scene itself only reports it.
    DataFile::ClearFaults();
    HeardScene f;
    // The message is built only when the check fails, that is when there is a fault, so front() is
    // not called on an empty list.
    EXPECT_TRUE(DataFile::Faults().empty()) << DataFile::Faults().front();
}

TEST(SightAndSound, ABallNeverReachedShowsTheWideSignOverTheBowler) {
    HeardScene f;
    f.StartOver(2);
    ASSERT_TRUE(f.RunUntil([&] { return f.levels->currentBall == 1; }, 20));
    f.Run(0.6);
    f.shots.Take(f.scene, "run-up");
    // The striker cannot reach it.
    f.b1->gameObject().GetComponent<Collider>()->SetEnabled(false);
    GameObject* sign = f.scene.FindWithTag("Bowlerr")->GetComponent<BowlerControl>()->WideMeshText;
    ASSERT_NE(sign, nullptr);
    ASSERT_TRUE(f.RunUntil([&] { return sign->activeInHierarchy(); }, 8)) << "the wide is signalled";
    const auto* text = sign->GetComponent<TextMesh>();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text, "WIDE");
    f.Run(0.3);
    f.shots.Take(f.scene, "wide");
}

TEST(SightAndSound, AnOverthrowShowsItsSignAtTheEndItCameTo) {
    HeardScene f(5, 100);
    f.StartOver(1);
    ASSERT_TRUE(f.WaitForShot());
    ASSERT_TRUE(f.RunUntil([&] { return Bowl::instance->isOverThrow; }, 10)) << "a sure overthrow";
    // One sign stands at each wicket and the throw decides which comes up, so the test accepts
    // either but checks the words on both.
    GameObject* signs[2] = {f.scene.FindWithTag("Wicket1")->GetComponent<Wicket>()->Keeper_sign,
                            f.scene.FindWithTag("Wicket2")->GetComponent<Wicket>()->Bowler_sign};
    const auto up = [&] { return signs[0]->activeSelf() || signs[1]->activeSelf(); };
    ASSERT_TRUE(up());
    for (GameObject* sign : signs) EXPECT_EQ(sign->GetComponent<TextMesh>()->text, "OVERTHROW!");
    f.Run(0.3);
    f.shots.Take(f.scene, "overthrow");
    // Together with the 0.3 s before the picture this is 1.3 s, enough for a sign that lasts a
    // second.
    f.Run(1.0);
    EXPECT_FALSE(up()) << "the sign goes after a second";
}

TEST(SightAndSound, PlayBringsTheBackgroundUpAndAPauseSilencesItUntilResumed) {
    HeardScene f;
    f.StartOver(2);
    ASSERT_TRUE(f.RunUntil([&] { return f.levels->currentBall == 1; }, 20));
    EXPECT_FLOAT_EQ(f.device.volume(AudioChannel::Background), 1.0f) << "the zoom to the pitch fades it up";
    ASSERT_NE(PausePanel::instance, nullptr);
    GameObject* hud = HUDControl::instance->hud;
    ASSERT_TRUE(hud->activeSelf());
    f.scene.input().PressBack();
    f.Run(1.0);
    EXPECT_TRUE(PausePanel::instance->isUp());
    EXPECT_TRUE(PausePanel::instance->panel->activeSelf()) << "the pause screen is up";
    EXPECT_FALSE(hud->activeSelf()) << "the HUD is out of the way";
    EXPECT_FLOAT_EQ(f.scene.time().timeScale, 0.0f);
    EXPECT_FLOAT_EQ(f.device.volume(AudioChannel::Background), 0.0f);
    EXPECT_FLOAT_EQ(f.device.volume(AudioChannel::Effects), 0.0f);
    f.shots.Take(f.scene, "pause");
    // Enter is the screen's main button: resume.
    f.scene.input().PressKey(Key::Enter);
    // Enter arrives while the time scale is 0, so resuming cannot depend on game time passing.
    f.Run(1.0);
    EXPECT_FALSE(PausePanel::instance->isUp());
    EXPECT_FALSE(PausePanel::instance->panel->activeSelf());
    EXPECT_TRUE(hud->activeSelf());
    EXPECT_GT(f.scene.time().timeScale, 0.0f);
    EXPECT_FLOAT_EQ(f.device.volume(AudioChannel::Background), 1.0f);
}

}  // namespace
