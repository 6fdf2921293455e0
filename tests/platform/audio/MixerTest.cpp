#include "platform/audio/Mixer.h"

#include <vector>

#include <gtest/gtest.h>

namespace {

AudioClip Constant(float value, std::size_t frames) {
    return AudioClip{"constant", std::vector<float>(frames, value)};
}

std::vector<float> MixFrames(Mixer& mixer, std::size_t frames) {
    std::vector<float> out(frames, 99.0f);
    mixer.Mix(out.data(), out.size());
    return out;
}

TEST(MixerTest, OneShotsOnBothSourcesAreSummed) {
    Mixer mixer;
    const AudioClip a = Constant(0.25f, 100);
    const AudioClip b = Constant(0.5f, 100);
    mixer.PlayOneShot(AudioChannel::Effects, a);
    mixer.PlayOneShot(AudioChannel::Effects, a);
    mixer.PlayOneShot(AudioChannel::Background, b);
    for (const float s : MixFrames(mixer, 10)) EXPECT_FLOAT_EQ(s, 1.0f);
}

TEST(MixerTest, SumsBeyondFullScaleAreClippedBothWays) {
    struct Case {
        float value;
        float expected;
    };
    for (const Case c : {Case{0.6f, 1.0f}, Case{-0.6f, -1.0f}, Case{0.3f, 0.9f}}) {
        Mixer mixer;
        const AudioClip clip = Constant(c.value, 50);
        for (int i = 0; i < 3; ++i) mixer.PlayOneShot(AudioChannel::Effects, clip);
        for (const float s : MixFrames(mixer, 20)) EXPECT_FLOAT_EQ(s, c.expected) << c.value;
    }
}

TEST(MixerTest, SilenceWhenNothingPlays) {
    Mixer mixer;
    for (const float s : MixFrames(mixer, 64)) EXPECT_EQ(s, 0.0f);
}

TEST(MixerTest, AOneShotEndsWithItsClipMidBlock) {
    Mixer mixer;
    const AudioClip clip = Constant(0.5f, 30);
    mixer.PlayOneShot(AudioChannel::Effects, clip);
    const std::vector<float> out = MixFrames(mixer, 50);
    EXPECT_FLOAT_EQ(out[29], 0.5f);
    EXPECT_EQ(out[30], 0.0f);
    EXPECT_EQ(mixer.ActiveVoices(), 0);
}

TEST(MixerTest, WithEveryVoiceBusyTheOldestGivesWay) {
    Mixer mixer;
    const AudioClip old = Constant(0.01f, 1000);
    const AudioClip loud = Constant(0.02f, 1000);
    mixer.PlayOneShot(AudioChannel::Effects, old);
    for (int i = 1; i < Mixer::MAX_VOICES; ++i) mixer.PlayOneShot(AudioChannel::Effects, loud);
    mixer.PlayOneShot(AudioChannel::Effects, loud);
    EXPECT_EQ(mixer.ActiveVoices(), Mixer::MAX_VOICES);
    EXPECT_FLOAT_EQ(MixFrames(mixer, 1)[0], 0.02f * Mixer::MAX_VOICES);
}

TEST(MixerTest, VolumeScalesAndGlidesAcrossOneBlock) {
    Mixer mixer;
    const AudioClip clip = Constant(0.5f, 10000);
    mixer.PlayOneShot(AudioChannel::Effects, clip);
    mixer.SetVolume(AudioChannel::Effects, 0.2f);
    const std::vector<float> glide = MixFrames(mixer, 100);
    EXPECT_FLOAT_EQ(glide.front(), 0.5f);
    EXPECT_NEAR(glide.back(), 0.1f, 0.005f);
    for (std::size_t i = 1; i < glide.size(); ++i) EXPECT_LE(glide[i], glide[i - 1]);
    for (const float s : MixFrames(mixer, 100)) EXPECT_FLOAT_EQ(s, 0.1f);
}

TEST(MixerTest, TheLoopWrapsWithoutAGap) {
    Mixer mixer;
    const AudioClip loop{"loop", {0.1f, 0.2f, 0.3f}};
    mixer.SetLoop(AudioChannel::Background, &loop);
    mixer.PlayLoop(AudioChannel::Background);
    const std::vector<float> out = MixFrames(mixer, 7);
    const std::vector<float> expected{0.1f, 0.2f, 0.3f, 0.1f, 0.2f, 0.3f, 0.1f};
    for (std::size_t i = 0; i < out.size(); ++i) EXPECT_FLOAT_EQ(out[i], expected[i]) << i;
}

TEST(MixerTest, ADisabledSourceIsSilentAndItsLoopHoldsItsPlace) {
    Mixer mixer;
    const AudioClip loop{"loop", {0.1f, 0.2f, 0.3f, 0.4f}};
    const AudioClip shot = Constant(0.5f, 100);
    mixer.SetLoop(AudioChannel::Background, &loop);
    mixer.PlayLoop(AudioChannel::Background);
    mixer.PlayOneShot(AudioChannel::Effects, shot);
    MixFrames(mixer, 2);

    mixer.SetEnabled(AudioChannel::Background, false);
    mixer.SetEnabled(AudioChannel::Effects, false);
    mixer.PlayOneShot(AudioChannel::Effects, shot);
    EXPECT_EQ(mixer.ActiveVoices(), 0);
    for (const float s : MixFrames(mixer, 10)) EXPECT_EQ(s, 0.0f);

    mixer.SetEnabled(AudioChannel::Background, true);
    mixer.SetEnabled(AudioChannel::Effects, true);
    EXPECT_TRUE(mixer.loopPlaying(AudioChannel::Background));
    EXPECT_FLOAT_EQ(MixFrames(mixer, 1)[0], 0.3f);
}

TEST(MixerTest, MutingSilencesTheOutputWhileTheVoicesPlayOn) {
    Mixer mixer;
    const AudioClip clip = Constant(0.5f, 100);
    mixer.PlayOneShot(AudioChannel::Effects, clip);
    mixer.SetMuted(true);
    for (const float s : MixFrames(mixer, 60)) EXPECT_EQ(s, 0.0f);
    EXPECT_EQ(mixer.ActiveVoices(), 1);
    mixer.SetMuted(false);
    const std::vector<float> out = MixFrames(mixer, 60);
    EXPECT_FLOAT_EQ(out[39], 0.5f);
    EXPECT_EQ(out[40], 0.0f);
}

}  // namespace
