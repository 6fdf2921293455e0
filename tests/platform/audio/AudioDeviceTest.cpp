/*
 * Drives AudioDevice mostly without a card, where clips, the play record, volumes and fades still
 * work and time moves only through Update. The fixture adds two clips and steps the device in
 * sixtieths of a second. AudioSource is tested as a handle that forwards to one channel of a
 * device, or does nothing when unbound. The final tests choose a sound driver through the
 * environment before constructing the device, to cover successful and failed opening.
 */
#include "platform/audio/AudioDevice.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/audio/AudioSource.h"

namespace {

constexpr float FRAME = 1.0f / 60.0f;

class AudioDeviceTest : public testing::Test {
protected:
    // Declared before the clips because members are initialised in order and AddClip needs a
    // constructed device.
    AudioDevice device{false};
    ClipId hit = device.AddClip("hit", std::vector<float>(100, 0.5f));
    ClipId ding = device.AddClip("ding", std::vector<float>(100, 0.25f));

    // Update takes scaled time first and real time second; timeScale changes only the first, so 0
    // acts as a paused game.
    void Frames(int n, float timeScale = 1.0f) {
        for (int i = 0; i < n; ++i) device.Update(FRAME * timeScale, FRAME);
    }
};

TEST_F(AudioDeviceTest, WithoutACardNothingIsOpenedButPlaysAreRecorded) {
    EXPECT_FALSE(device.isOpen());
    device.PlayOneShot(AudioChannel::Effects, hit);
    device.PlayOneShot(AudioChannel::Effects, ding);
    device.PlayOneShot(AudioChannel::Effects, hit);
    // Repeats are recorded separately, not merged by name.
    EXPECT_EQ(device.RecentPlays(), (std::vector<std::string>{"hit", "ding", "hit"}));
    EXPECT_EQ(device.LastPlay(), "hit");
}

TEST_F(AudioDeviceTest, ClipsAreFoundByNameAndANameKeepsItsFirstClip) {
    EXPECT_EQ(device.FindClip("ding"), ding);
    EXPECT_EQ(device.FindClip("nothing"), NO_CLIP);
    // Adding under a taken name returns the existing id and drops the new samples, which is why
    // the size stays 100 and not 1.
    EXPECT_EQ(device.AddClip("hit", {0.1f}), hit);
    EXPECT_EQ(device.Clip(hit)->samples.size(), 100u);
    EXPECT_EQ(device.Clip(NO_CLIP), nullptr);
    EXPECT_EQ(device.Clip(99), nullptr);
}

// Without a card the game gives clips by name alone; they must be played, looped and recorded
// exactly as clips with samples are, since the game's tests and its state read those records.
TEST_F(AudioDeviceTest, AClipWithoutSamplesIsPlayedLoopedAndRecordedAsAnyOther) {
    const ClipId named = device.AddClip("named", {});
    ASSERT_NE(named, NO_CLIP);
    EXPECT_EQ(device.FindClip("named"), named);
    EXPECT_TRUE(device.Clip(named)->samples.empty());
    device.PlayOneShot(AudioChannel::Effects, named);
    device.PlayOneShot(AudioChannel::Effects, hit);
    device.SetClip(AudioChannel::Background, named);
    device.Play(AudioChannel::Background);
    Frames(3);
    // The background loop is missing from the list because only one-shots are recorded.
    EXPECT_EQ(device.RecentPlays(), (std::vector<std::string>{"named", "hit"}));
    EXPECT_EQ(device.clip(AudioChannel::Background), named);
    EXPECT_TRUE(device.isPlaying(AudioChannel::Background));
}

TEST_F(AudioDeviceTest, UnknownClipsAndDisabledSourcesPlayNothing) {
    device.PlayOneShot(AudioChannel::Effects, NO_CLIP);
    // Only two clips were added, so 42 is an id the device never gave out.
    device.PlayOneShot(AudioChannel::Effects, 42);
    device.SetEnabled(AudioChannel::Effects, false);
    device.PlayOneShot(AudioChannel::Effects, hit);
    EXPECT_TRUE(device.RecentPlays().empty());
    EXPECT_EQ(device.LastPlay(), "");
}

TEST_F(AudioDeviceTest, TheRecordKeepsTheLatestPlaysInOrder) {
    // This fills the record exactly; the ding that follows must push out the oldest entry instead
    // of growing the list.
    for (int i = 0; i < AudioDevice::RECENT_PLAYS; ++i) device.PlayOneShot(AudioChannel::Effects, hit);
    device.PlayOneShot(AudioChannel::Effects, ding);
    const std::vector<std::string> plays = device.RecentPlays();
    ASSERT_EQ(plays.size(), static_cast<std::size_t>(AudioDevice::RECENT_PLAYS));
    EXPECT_EQ(plays.back(), "ding");
    EXPECT_EQ(plays.front(), "hit");
}

TEST_F(AudioDeviceTest, AFadeIsHalfWayAtHalfTimeAndOnTargetOnTime) {
    device.SetVolume(AudioChannel::Background, 1.0f);
    device.Fade(AudioChannel::Background, 0.4f, 1.0f);
    Frames(30);
    // Thirty frames are half a second: from 1.0 towards 0.4, half way is 0.7.
    EXPECT_NEAR(device.volume(AudioChannel::Background), 0.7f, 0.01f);
    EXPECT_TRUE(device.isFading(AudioChannel::Background));
    Frames(30);
    // Sixty float steps may not add up to exactly one second, yet the fade must have landed on its
    // target and ended by now.
    EXPECT_FLOAT_EQ(device.volume(AudioChannel::Background), 0.4f);
    EXPECT_FALSE(device.isFading(AudioChannel::Background));
    EXPECT_FLOAT_EQ(device.volume(AudioChannel::Effects), 1.0f);
}

TEST_F(AudioDeviceTest, EachFadeRunsOnItsOwnClock) {
    device.Fade(AudioChannel::Background, 0.0f, 0.1f, FadeClock::Scaled);
    device.Fade(AudioChannel::Effects, 0.0f, 0.1f, FadeClock::Unscaled);
    // Twelve frames at scale 0 give the scaled fade no time and the unscaled one 0.2 seconds,
    // twice what it needs.
    Frames(12, 0.0f);
    EXPECT_FLOAT_EQ(device.volume(AudioChannel::Background), 1.0f);
    EXPECT_FLOAT_EQ(device.volume(AudioChannel::Effects), 0.0f);
    // Six frames at normal speed supply the 0.1 seconds the scaled fade was waiting for.
    Frames(6, 1.0f);
    EXPECT_FLOAT_EQ(device.volume(AudioChannel::Background), 0.0f);
}

TEST_F(AudioDeviceTest, ANewFadeReplacesTheOneRunning) {
    device.SetVolume(AudioChannel::Background, 0.0f);
    device.Fade(AudioChannel::Background, 1.0f, 1.0f);
    Frames(12);
    device.Fade(AudioChannel::Background, 0.0f, 0.1f);
    // A full second is long enough for the first fade to have reached 1.0 had it still been
    // running.
    Frames(60);
    EXPECT_FLOAT_EQ(device.volume(AudioChannel::Background), 0.0f);
}

TEST_F(AudioDeviceTest, SettingAVolumeEndsItsFade) {
    device.Fade(AudioChannel::Effects, 0.0f, 1.0f);
    Frames(6);
    device.SetVolume(AudioChannel::Effects, 0.7f);
    // The old fade had 0.9 seconds left, so running a whole second would expose it by pulling the
    // volume to 0.
    Frames(60);
    EXPECT_FLOAT_EQ(device.volume(AudioChannel::Effects), 0.7f);
}

TEST_F(AudioDeviceTest, FadesRunOnDisabledAndMutedSources) {
    device.SetMuted(true);
    device.SetEnabled(AudioChannel::Background, false);
    device.Fade(AudioChannel::Background, 0.4f, 0.5f);
    // Thirty frames cover the whole half second. Mute and enabled state affect what is heard, not
    // the fade's progress.
    Frames(30);
    EXPECT_FLOAT_EQ(device.volume(AudioChannel::Background), 0.4f);
    EXPECT_TRUE(device.muted());
    EXPECT_FALSE(device.enabled(AudioChannel::Background));
}

TEST_F(AudioDeviceTest, TheBackgroundLoopIsSetAndPlayedThroughItsSource) {
    // The handle is const, yet it can control playback because the state lives in the device.
    const AudioSource background(&device, AudioChannel::Background);
    background.SetClip(ding);
    background.Play();
    EXPECT_TRUE(background.isPlaying());
    EXPECT_EQ(background.clip(), ding);
    background.Stop();
    EXPECT_FALSE(background.isPlaying());
    EXPECT_TRUE(device.RecentPlays().empty());
}

// A default-constructed source has no device, so each call must return quietly and each getter
// give a neutral value.
TEST(AudioSourceTest, AnUnboundSourceDoesNothing) {
    const AudioSource none;
    none.PlayOneShot(0);
    none.SetVolume(1.0f);
    none.Fade(1.0f, 1.0f);
    EXPECT_FALSE(none.bound());
    EXPECT_FALSE(none.enabled());
    EXPECT_EQ(none.volume(), 0.0f);
    EXPECT_EQ(none.clip(), NO_CLIP);
}

// The sound system's dummy driver stands in for a card, so the real feeding path runs anywhere.
TEST(AudioDeviceOpenTest, OpensOnADriverAndPlaysThroughIt) {
    // The driver must be named before the device is constructed, since the constructor does the
    // opening.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    AudioDevice device(true);
    ASSERT_TRUE(device.isOpen());
    // A tenth of the sample rate in frames lasts 0.1 seconds.
    const ClipId tone = device.AddClip("tone", std::vector<float>(SAMPLE_RATE / 10, 0.5f));
    EXPECT_FLOAT_EQ(device.Clip(tone)->Seconds(), 0.1f);
    device.PlayOneShot(AudioChannel::Effects, tone);
    // Ten updates advance about 0.17 seconds, longer than the tone lasts.
    for (int i = 0; i < 10; ++i) device.Update(FRAME, FRAME);
    EXPECT_EQ(device.LastPlay(), "tone");
    EXPECT_FLOAT_EQ(device.volume(AudioChannel::Effects), 1.0f);
}

TEST(AudioDeviceOpenTest, WithNoUsableDriverTheGamePlaysOnSilently) {
    setenv("SDL_AUDIODRIVER", "no_such_driver", 1);
    // Capture has to begin before construction because the report is written while the device
    // tries to open.
    testing::internal::CaptureStderr();
    AudioDevice device(true);
    const std::string report = testing::internal::GetCapturedStderr();
    unsetenv("SDL_AUDIODRIVER");
    EXPECT_FALSE(device.isOpen());
    EXPECT_NE(report.find("no sound"), std::string::npos);
    const ClipId tone = device.AddClip("tone", {0.5f});
    // Playing and updating must still work after a failed opening, and the play is recorded as
    // usual.
    device.PlayOneShot(AudioChannel::Effects, tone);
    device.Update(FRAME, FRAME);
    EXPECT_EQ(device.LastPlay(), "tone");
}

// Without a sound card, ALSA wrote eight lines of its own before the game's message.
TEST(AudioDeviceOpenTest, LookingForADeviceSaysAtMostOneLineOfItsOwn) {
    setenv("SDL_AUDIODRIVER", "alsa", 1);
    testing::internal::CaptureStderr();
    {
        AudioDevice device(true);
        const std::string report = testing::internal::GetCapturedStderr();
        // The machine running the test may or may not have a card, so both outcomes are accepted,
        // each with its own rule for the output.
        if (device.isOpen()) {
            EXPECT_EQ(report, "") << "a device that opens needs no word";
        } else {
            EXPECT_EQ(std::count(report.begin(), report.end(), '\n'), 1) << report;
            // A match at position 0 means the line begins with this text, so nothing comes ahead
            // of it.
            EXPECT_EQ(report.rfind("zintara: no sound", 0), 0u) << report;
        }
    }
    unsetenv("SDL_AUDIODRIVER");
}

}  // namespace
