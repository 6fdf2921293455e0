/*
 * Runs the sound component against an audio device object and reads back what was played, the
 * channel volumes and the stored mute. SoundHarness supplies the scene, device and preferences for
 * most tests, while the last few build their own scenes to cover a missing device, an open and a
 * closed one, and a device shared by two scenes. Effects are checked through the device's list of
 * recent plays, and the looping background through its channel state. Fades and crowd murmurs need
 * frames to be stepped, so those tests advance time and allow a frame or two of tolerance.
 */
#include "services/SoundControl.h"

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/runtime/Random.h"
#include "services/SoundHarness.h"

namespace {

// The clips that count as a murmur; MurmurTimes fails on an effect from outside this set.
const std::vector<std::string> CROWD{
    SoundHarness::ClipOf(SoundList::RandomCrowd1), SoundHarness::ClipOf(SoundList::RandomCrowd2),
    SoundHarness::ClipOf(SoundList::RandomCrowd3), SoundHarness::ClipOf(SoundList::RandomCrowd4)};

TEST(SoundControlTest, OnCreationTheBackgroundLoopsLowAndTheMuteIsStored) {
    SoundHarness h;
    EXPECT_EQ(SoundControl::instance, h.sound);
    EXPECT_TRUE(h.device.isPlaying(AudioChannel::Background));
    EXPECT_EQ(h.device.Clip(h.device.clip(AudioChannel::Background))->name,
              SoundHarness::ClipOf(SoundList::BG));
    EXPECT_FLOAT_EQ(h.Background(), 0.4f);
    EXPECT_TRUE(h.device.enabled(AudioChannel::Effects));
    EXPECT_TRUE(h.device.enabled(AudioChannel::Background));
    EXPECT_EQ(h.StoredMute(), 0);
    // A save count of at least one shows that the mute was saved, not merely set in memory.
    EXPECT_GE(h.prefs.saveCount(), 1);
}

TEST(SoundControlTest, TheStoredMuteIsAppliedAndRewrittenAsZeroOrOne) {
    struct Case {
        int stored;
        int rewritten;
    };
    // Any stored number other than 0 means muted and is normalised to 1, so both 7 and -2 come
    // back as 1 with both channels switched off.
    for (const Case c : {Case{0, 0}, Case{1, 1}, Case{7, 1}, Case{-2, 1}}) {
        SoundHarness h(7, &c.stored);
        EXPECT_EQ(h.StoredMute(), c.rewritten) << c.stored;
        EXPECT_EQ(h.device.enabled(AudioChannel::Effects), c.rewritten == 0) << c.stored;
        EXPECT_EQ(h.device.enabled(AudioChannel::Background), c.rewritten == 0) << c.stored;
    }
}

TEST(SoundControlTest, MutedAtStartNothingIsHeardAndUnmutingRestoresTheLastFadedVolumes) {
    const int muted = 1;
    SoundHarness h(7, &muted);
    h.sound->PlayClip(SoundList::CollectCoin);
    h.sound->PlaySound(h.sound->GetSound(SoundList::Victory));
    h.sound->SetState(5);
    h.sound->VolumeUp();
    // Thirty seconds is long enough for the fade to finish and for murmurs to fall due, and none
    // of them may be recorded. The volumes still move to 1.0 and 0.7 behind the mute, ready for
    // when it is lifted.
    h.Seconds(30);
    EXPECT_TRUE(h.device.RecentPlays().empty());
    EXPECT_FLOAT_EQ(h.Background(), 1.0f);
    EXPECT_FLOAT_EQ(h.Effects(), 0.7f);

    // The settings panel stores the key, then switches the sources.
    h.prefs.SetInt(std::string(Keys::MuteCheckPrefs.name), 0);
    // The argument is the mute itself, so false switches the sources on. The loop is found playing
    // at the faded volume without another call to start or fade it.
    h.sound->ToggleAudioSource(false);
    EXPECT_TRUE(h.device.enabled(AudioChannel::Background));
    EXPECT_TRUE(h.device.isPlaying(AudioChannel::Background));
    EXPECT_FLOAT_EQ(h.Background(), 1.0f);
    h.sound->PlayClip(SoundList::CollectCoin);
    EXPECT_EQ(h.device.LastPlay(), SoundHarness::ClipOf(SoundList::CollectCoin));
}

TEST(SoundControlTest, MutingLaterStopsEveryEffect) {
    SoundHarness h;
    // As in the settings panel, the key is stored before the sources are switched, so the two
    // agree when the next effect is asked for.
    h.prefs.SetInt(std::string(Keys::MuteCheckPrefs.name), 1);
    h.sound->ToggleAudioSource(true);
    h.sound->PlayClip(SoundList::StumpsBreak);
    h.sound->SetState(7);
    EXPECT_TRUE(h.device.RecentPlays().empty());
    EXPECT_FALSE(h.device.enabled(AudioChannel::Background));
}

TEST(SoundControlTest, EverySlotOutsideTheRandomGroupsPlaysExactlyItsOwnClip) {
    SoundHarness h;
    for (int i = 1; i < SOUND_LIST_COUNT; ++i) {
        // The first slot of a random group stands for the whole group and may play any member. The
        // group's other slots, such as ShotHit2, are still tested here and must play themselves.
        if (i == static_cast<int>(SoundList::RandomCrowd1) || i == static_cast<int>(SoundList::ShotHit1))
            continue;
        h.sound->PlayClip(static_cast<SoundList>(i));
        EXPECT_EQ(h.device.LastPlay(), SoundHarness::ClipOf(static_cast<SoundList>(i))) << SoundListName(i);
    }
}

TEST(SoundControlTest, RandomGroupsPickWithTheScenesSeededRandom) {
    struct Group {
        SoundList first;
        int size;
    };
    for (const Group g : {Group{SoundList::ShotHit1, 3}, Group{SoundList::RandomCrowd1, 4}}) {
        SoundHarness h(42);
        // A second generator with the same seed predicts every pick. That holds just as long as
        // PlayClip makes exactly one draw per call over the group's size; one extra or missing
        // draw would put the two out of step. No frames run in the loop, so the murmur timer can't
        // draw in between.
        Random same(42);
        std::set<std::string> heard;
        for (int i = 0; i < 40; ++i) {
            h.sound->PlayClip(g.first);
            const auto expected = static_cast<SoundList>(static_cast<int>(g.first) + same.Range(0, g.size));
            ASSERT_EQ(h.device.LastPlay(), SoundHarness::ClipOf(expected)) << i;
            heard.insert(h.device.LastPlay());
        }
        // Forty picks are enough for this seed to reach every member, so a range that stops one
        // short would show up here.
        EXPECT_EQ(heard.size(), static_cast<std::size_t>(g.size));
    }
}

// The scene's generator is shared with the rest of the match, so muting must not change how often
// it is drawn from.
TEST(SoundControlTest, TheMatchsRandomSequenceIsTheSameWithTheSoundOff) {
    const int on = 0;
    const int off = 1;
    SoundHarness heard(9, &on);
    SoundHarness silent(9, &off);
    for (SoundHarness* h : {&heard, &silent}) {
        for (int i = 0; i < 5; ++i) {
            h->sound->PlayClip(SoundList::ShotHit1);
            h->sound->PlayClip(SoundList::RandomCrowd1);
        }
    }
    // Ten group plays have gone before on each side. If the muted side skipped its draws it would
    // be ten behind, and this wide range makes an accidental match unlikely.
    EXPECT_EQ(heard.scene.random().Range(0, 1000000), silent.scene.random().Range(0, 1000000));
}

TEST(SoundControlTest, TwoEffectsInOneFrameBothPlay) {
    SoundHarness h;
    h.sound->PlayClip(SoundList::ShotHitSix);
    h.sound->PlayClip(SoundList::SixVortle);
    // The frame in between shows that both effects stay recorded, in the order of the calls.
    h.Frames(1);
    EXPECT_EQ(h.device.RecentPlays(), (std::vector<std::string>{SoundHarness::ClipOf(SoundList::ShotHitSix),
                                                                SoundHarness::ClipOf(SoundList::SixVortle)}));
}

TEST(SoundControlTest, SetStatePlaysItsEffectWithoutAnyRandomChoice) {
    struct Case {
        int n;
        SoundList plays;
    };
    SoundHarness h;
    for (const Case c :
         {Case{0, SoundList::PerfectRun}, Case{1, SoundList::ShotHit1}, Case{2, SoundList::ShotHit2},
          Case{3, SoundList::ShotHit3}, Case{4, SoundList::ShotHit3}, Case{5, SoundList::ShotHitSix},
          Case{6, SoundList::NotOut}, Case{7, SoundList::Out}, Case{8, SoundList::PerfectRun},
          Case{9, SoundList::ShortRun}, Case{10, SoundList::SlowRun}}) {
        // State 1 must always give ShotHit1, although PlayClip with that slot picks one of three.
        // Repeating it makes a random pick show: five in a row would come out right by chance just
        // once in 243.
        for (int i = 0; i < 5; ++i) {
            h.sound->SetState(c.n);
            EXPECT_EQ(h.device.LastPlay(), SoundHarness::ClipOf(c.plays)) << c.n;
        }
    }
    const std::size_t before = h.device.RecentPlays().size();
    // States run from 0 to 10, and a number on either side is ignored instead of falling back to
    // some default effect.
    for (const int n : {-1, 11, 100}) h.sound->SetState(n);
    EXPECT_EQ(h.device.RecentPlays().size(), before);
}

TEST(SoundControlTest, OutsideTheListGetSoundGivesTheBackgroundButItIsNeverPlayedAsAnEffect) {
    SoundHarness h;
    const ClipId bg = h.sound->GetSound(SoundList::BG);
    EXPECT_NE(bg, NO_CLIP);
    // A slot outside the list falls back to the background clip, so the calls below must recognise
    // that clip and refuse it; otherwise a bad slot would play the long loop as an effect.
    EXPECT_EQ(h.sound->GetSound(static_cast<SoundList>(99)), bg);
    EXPECT_EQ(h.sound->GetSound(static_cast<SoundList>(-1)), bg);
    h.sound->PlayClip(SoundList::BG);
    h.sound->PlayClip(static_cast<SoundList>(99));
    h.sound->PlaySound(bg);
    EXPECT_TRUE(h.device.RecentPlays().empty());
}

// Each fade: the background and effects targets (negative: left alone) and its duration.
struct FadeCase {
    const char* name;
    std::function<void(SoundControl&)> call;
    float background;
    float effects;
    float seconds;
};

TEST(SoundControlTest, EachFadeReachesItsTargetsOnGameTimeOnSchedule) {
    const std::vector<FadeCase> cases{
        {"VolumeZero", [](SoundControl& s) { s.VolumeZero(); }, 0.0f, 0.0f, 0.1f},
        {"VolumePlayUp", [](SoundControl& s) { s.VolumePlayUp(); }, 1.0f, 0.7f, 0.1f},
        {"VolumeNormal", [](SoundControl& s) { s.VolumeNormal(); }, 0.4f, 0.7f, 0.1f},
        {"VolumeDown", [](SoundControl& s) { s.VolumeDown(); }, 0.4f, -1.0f, 1.0f},
        {"VolumeUp", [](SoundControl& s) { s.VolumeUp(); }, 1.0f, 0.7f, 1.0f},
    };
    for (const FadeCase& c : cases) {
        SoundHarness h;
        // Both channels start at 0.55, which is no fade's target, so a channel that was left alone
        // can be told from one that arrived.
        h.device.SetVolume(AudioChannel::Background, 0.55f);
        h.device.SetVolume(AudioChannel::Effects, 0.55f);
        c.call(*h.sound);
        // Stops two frames short of the end to catch a fade that arrives too soon, then runs those
        // two frames and expects the exact target.
        h.Seconds(c.seconds - 2 * SOUND_FRAME);
        if (c.background >= 0) {
            EXPECT_NE(h.Background(), c.background) << c.name << " arrived early";
        }
        h.Frames(2);
        EXPECT_FLOAT_EQ(h.Background(), c.background >= 0 ? c.background : 0.55f) << c.name;
        EXPECT_FLOAT_EQ(h.Effects(), c.effects >= 0 ? c.effects : 0.55f) << c.name;
    }
}

TEST(SoundControlTest, TheSlowFadesTakeFadeTime) {
    SoundHarness h;
    h.sound->FadeTime = 2.5f;
    h.sound->VolumeUp();
    // At 2.0 s of 2.5 the fade must still be on its way, which shows that FadeTime is used and not
    // a fixed length.
    h.Seconds(2.0f);
    EXPECT_LT(h.Background(), 1.0f);
    h.Seconds(0.5f);
    EXPECT_FLOAT_EQ(h.Background(), 1.0f);
}

TEST(SoundControlTest, SlowFadesWaitForGameTimeButThePauseSilencesAtOnce) {
    SoundHarness h;
    h.device.SetVolume(AudioChannel::Background, 1.0f);
    // Game time stands still, as in a pause. VolumeDown heads for 0.4, so staying at 1.0 for three
    // seconds shows that it made no progress at all.
    h.scene.time().timeScale = 0.0f;
    h.sound->VolumeDown();
    h.Seconds(3);
    EXPECT_FLOAT_EQ(h.Background(), 1.0f);

    // This fade must finish in 0.1 s of real time although game time is stopped, and it also has
    // to replace the slow fade still waiting.
    h.sound->VolumeZero();
    h.Seconds(0.1f);
    EXPECT_FLOAT_EQ(h.Background(), 0.0f);
    EXPECT_FLOAT_EQ(h.Effects(), 0.0f);
}

TEST(SoundControlTest, AFadeCalledDuringASlowOneTakesOver) {
    SoundHarness h;
    h.sound->VolumeUp();
    h.Seconds(0.2f);
    h.sound->VolumeZero();
    // The wait runs well past the moment when the first fade would have ended, so if that one were
    // still active it would have pulled the volumes back up.
    h.Seconds(2);
    EXPECT_FLOAT_EQ(h.Background(), 0.0f);
    EXPECT_FLOAT_EQ(h.Effects(), 0.0f);
}

// The game times at which a crowd murmur was heard, over this many seconds of frames.
std::vector<double> MurmurTimes(SoundHarness& h, float seconds) {
    std::vector<double> times;
    std::size_t seen = h.device.RecentPlays().size();
    for (int i = 0; i < static_cast<int>(seconds * FRAME_RATE); ++i) {
        h.Frames(1);
        const std::vector<std::string> plays = h.device.RecentPlays();
        if (plays.size() == seen) continue;
        seen = plays.size();
        EXPECT_NE(std::find(CROWD.begin(), CROWD.end(), plays.back()), CROWD.end()) << plays.back();
        times.push_back(h.scene.time().time);
    }
    return times;
}

TEST(SoundControlTest, TheCrowdMurmursTwoSecondsInAndThenEveryTenToNineteenSeconds) {
    SoundHarness h;
    const std::vector<double> times = MurmurTimes(h, 200);
    // Even if every gap were the longest, the murmurs would fall at 2, 21, 40 and so on up to 2 +
    // 10 * 19 = 192, which makes eleven within 200 seconds.
    ASSERT_GE(times.size(), 11u);
    EXPECT_NEAR(times.front(), 2.0, 2 * SOUND_FRAME);
    std::set<int> gaps;
    for (std::size_t i = 1; i < times.size(); ++i) {
        const double gap = times[i] - times[i - 1];
        EXPECT_GE(gap, 10.0 - 2 * SOUND_FRAME);
        EXPECT_LE(gap, 19.0 + 2 * SOUND_FRAME);
        // Adding 0.5 rounds to the nearest whole second, so a frame of jitter doesn't count as a
        // different gap.
        gaps.insert(static_cast<int>(gap + 0.5));
    }
    EXPECT_GE(gaps.size(), 3u) << "the gaps should vary";
}

TEST(SoundControlTest, TheMurmurWaitsWhileTheGameStandsStill) {
    SoundHarness h;
    // Takes the scene past the first murmur at 2 s, which leaves the next one due somewhere
    // between 12 and 21.
    MurmurTimes(h, 3);
    h.scene.time().timeScale = 0.0f;
    EXPECT_TRUE(MurmurTimes(h, 60).empty());
    h.scene.time().timeScale = 1.0f;
    // Game time now runs on from 3 to 21.5. The next murmur comes by 21 at the latest, and one
    // after it can't come before 2 + 10 + 10 = 22, so exactly one is heard.
    EXPECT_EQ(MurmurTimes(h, 18.5f).size(), 1u);
}

TEST(SoundControlTest, WithoutAnAudioDeviceEverythingIsQuietlySkipped) {
    Scene scene(3);
    SoundControl* sound = scene.CreateObject("SoundControl").AddComponent<SoundControl>();
    sound->data = SoundHarness::Data();
    scene.Begin();
    sound->PlayClip(SoundList::ShotHit1);
    sound->SetState(3);
    sound->ToggleAudioSource(true);
    sound->VolumeUp();
    for (int i = 0; i < 200; ++i) scene.Step(SOUND_FRAME);
    // With no device there is nowhere to register clips, so even a valid slot gives NO_CLIP and
    // the source stays unbound.
    EXPECT_EQ(sound->GetSound(SoundList::Out), NO_CLIP);
    EXPECT_FALSE(sound->source.bound());
}

// A device that can sound gets every recipe's samples; a closed one (headless, muted, no card) the
// same names and ids with no samples, since rendering them would be thrown away.
TEST(SoundControlTest, AnOpenDeviceGetsEveryRecipeRenderedAndAClosedOneTheNamesAlone) {
    // The sound system's dummy driver opens a device without a card.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    AudioDevice open(true);
    // The driver setting has to be in place while the device opens and is removed straight after,
    // so later tests in this process don't inherit it.
    unsetenv("SDL_AUDIODRIVER");
    ASSERT_TRUE(open.isOpen());
    AudioDevice closed(false);
    Scene openScene(3);
    Scene closedScene(3);
    openScene.services().audio = &open;
    closedScene.services().audio = &closed;
    SoundControl* heard = openScene.CreateObject("SoundControl").AddComponent<SoundControl>();
    SoundControl* silent = closedScene.CreateObject("SoundControl").AddComponent<SoundControl>();
    heard->data = SoundHarness::Data();
    silent->data = SoundHarness::Data();
    openScene.Begin();
    closedScene.Begin();

    // Each recipe is registered once on both devices, so the counts match the list of recipes even
    // where no samples were made.
    ASSERT_EQ(open.ClipCount(), static_cast<int>(SoundHarness::Clips().size()));
    ASSERT_EQ(closed.ClipCount(), open.ClipCount());
    for (const auto& [name, samples] : SoundHarness::Clips()) {
        const ClipId id = open.FindClip(name);
        ASSERT_NE(id, NO_CLIP) << name;
        // The recipe's floats go through the same conversion as the device's clip before they are
        // compared, so sample formats match.
        EXPECT_EQ(open.Clip(id)->samples, AudioClip::FromFloats(name, samples).samples) << name;
        // Ids must agree between the devices, so code that holds a clip id behaves the same
        // whether or not sound can be heard.
        EXPECT_EQ(closed.FindClip(name), id) << name;
        EXPECT_TRUE(closed.Clip(id)->samples.empty()) << name;
    }
    for (const SoundList slot : {SoundList::Out, SoundList::BG, SoundList::ShotHitSix}) {
        EXPECT_EQ(silent->GetSound(slot), heard->GetSound(slot));
        EXPECT_EQ(closed.Clip(silent->GetSound(slot))->name, SoundHarness::ClipOf(slot));
    }
    EXPECT_TRUE(open.isPlaying(AudioChannel::Background));
    // The closed device still reports its background as playing, which keeps the visible state the
    // same as on the open one.
    EXPECT_TRUE(closed.isPlaying(AudioChannel::Background));
}

TEST(SoundControlTest, ASecondSceneOnTheSameDeviceReusesTheClips) {
    SoundHarness h;
    // Counted after the first scene has registered its clips. The second scene must find those and
    // get the same ids, or a long-lived device would grow with every scene loaded.
    const int clips = h.device.ClipCount();
    Scene again(8);
    again.services().audio = &h.device;
    SoundControl* sound = again.CreateObject("SoundControl").AddComponent<SoundControl>();
    sound->data = SoundHarness::Data();
    again.Begin();
    EXPECT_EQ(h.device.ClipCount(), clips);
    EXPECT_EQ(sound->GetSound(SoundList::Out), h.sound->GetSound(SoundList::Out));
}

}  // namespace
