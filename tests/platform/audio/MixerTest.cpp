/*
 * Feeds short, known clips to a Mixer and inspects the samples it produces block by block.
 * One-shots occupy a limited set of voices, while each channel's loop is set and started
 * separately; both pass through the channel's volume, enabled state and the common mute before
 * being summed and clipped. Each Mix call advances playback, so successive MixFrames calls
 * continue where the last one stopped. Expected values allow for clips being stored in 16-bit
 * steps.
 */
#include "platform/audio/Mixer.h"

#include <cmath>
#include <vector>

#include <gtest/gtest.h>

namespace {

// One stored step of a clip in the output; clips are kept to the nearest step.
constexpr float STEP = 1.0f / FULL_SCALE;

AudioClip Constant(float value, std::size_t frames) {
    return AudioClip::FromFloats("constant", std::vector<float>(frames, value));
}

std::vector<float> MixFrames(Mixer& mixer, std::size_t frames) {
    // The buffer starts at 99, far outside the output range, so a sample that Mix left unwritten
    // or merely added to would fail the checks.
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
    // The voices add up to 0.25 + 0.25 + 0.5 = 1.0. Each may be half a step off, so three stay
    // within two steps.
    for (const float s : MixFrames(mixer, 10)) EXPECT_NEAR(s, 1.0f, 2 * STEP);
}

TEST(MixerTest, SumsBeyondFullScaleAreClippedBothWays) {
    struct Case {
        float value;
        float expected;
    };
    // Three voices of 0.6 sum to 1.8 and are held at 1.0, while three of 0.3 give 0.9 and must
    // pass unchanged.
    for (const Case c : {Case{0.6f, 1.0f}, Case{-0.6f, -1.0f}, Case{0.3f, 0.9f}}) {
        Mixer mixer;
        const AudioClip clip = Constant(c.value, 50);
        for (int i = 0; i < 3; ++i) mixer.PlayOneShot(AudioChannel::Effects, clip);
        for (const float s : MixFrames(mixer, 20)) EXPECT_NEAR(s, c.expected, 2 * STEP) << c.value;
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
    // Sample 29 is the clip's last; the remaining 20 of the block must be silent and the voice
    // freed.
    EXPECT_NEAR(out[29], 0.5f, STEP);
    EXPECT_EQ(out[30], 0.0f);
    EXPECT_EQ(mixer.ActiveVoices(), 0);
}

TEST(MixerTest, WithEveryVoiceBusyTheOldestGivesWay) {
    Mixer mixer;
    // The first clip is quieter than the others, so the sum reveals which voice was replaced.
    const AudioClip old = Constant(0.01f, 1000);
    const AudioClip loud = Constant(0.02f, 1000);
    mixer.PlayOneShot(AudioChannel::Effects, old);
    // Starting at 1 fills the voices left beside the old one; the next play then finds none free.
    for (int i = 1; i < Mixer::MAX_VOICES; ++i) mixer.PlayOneShot(AudioChannel::Effects, loud);
    mixer.PlayOneShot(AudioChannel::Effects, loud);
    EXPECT_EQ(mixer.ActiveVoices(), Mixer::MAX_VOICES);
    // The total is reached only if the 0.01 voice went. Losing a 0.02 voice would leave the sum
    // 0.01 short.
    EXPECT_NEAR(MixFrames(mixer, 1)[0], 0.02f * Mixer::MAX_VOICES, Mixer::MAX_VOICES * STEP);
}

TEST(MixerTest, VolumeScalesAndGlidesAcrossOneBlock) {
    Mixer mixer;
    // Long enough to outlast both blocks, so a falling level comes from the volume and not from
    // the clip ending.
    const AudioClip clip = Constant(0.5f, 10000);
    mixer.PlayOneShot(AudioChannel::Effects, clip);
    mixer.SetVolume(AudioChannel::Effects, 0.2f);
    const std::vector<float> glide = MixFrames(mixer, 100);
    // The block starts at the old volume, 0.5 x 1.0, and ends near the new one, 0.5 x 0.2 = 0.1.
    // Jumping straight there would be an audible click.
    EXPECT_NEAR(glide.front(), 0.5f, STEP);
    EXPECT_NEAR(glide.back(), 0.1f, 0.005f);
    // The glide may hold level but must not rise between neighbouring samples.
    for (std::size_t i = 1; i < glide.size(); ++i) EXPECT_LE(glide[i], glide[i - 1]);
    for (const float s : MixFrames(mixer, 100)) EXPECT_NEAR(s, 0.1f, STEP);
}

TEST(MixerTest, TheLoopWrapsWithoutAGap) {
    Mixer mixer;
    const AudioClip loop = AudioClip::FromFloats("loop", {0.1f, 0.2f, 0.3f});
    mixer.SetLoop(AudioChannel::Background, &loop);
    mixer.PlayLoop(AudioChannel::Background);
    // Seven frames run through the three-sample loop twice and one sample into a third round, all
    // in one block.
    const std::vector<float> out = MixFrames(mixer, 7);
    const std::vector<float> expected{0.1f, 0.2f, 0.3f, 0.1f, 0.2f, 0.3f, 0.1f};
    for (std::size_t i = 0; i < out.size(); ++i) EXPECT_NEAR(out[i], expected[i], STEP) << i;
}

TEST(MixerTest, ADisabledSourceIsSilentAndItsLoopHoldsItsPlace) {
    Mixer mixer;
    const AudioClip loop = AudioClip::FromFloats("loop", {0.1f, 0.2f, 0.3f, 0.4f});
    const AudioClip shot = Constant(0.5f, 100);
    mixer.SetLoop(AudioChannel::Background, &loop);
    mixer.PlayLoop(AudioChannel::Background);
    mixer.PlayOneShot(AudioChannel::Effects, shot);
    // Two frames are used up, so the loop stands at its third sample, 0.3.
    MixFrames(mixer, 2);

    mixer.SetEnabled(AudioChannel::Background, false);
    mixer.SetEnabled(AudioChannel::Effects, false);
    mixer.PlayOneShot(AudioChannel::Effects, shot);
    // Disabling ended the one-shot already playing, and the shot requested afterwards took no
    // voice.
    EXPECT_EQ(mixer.ActiveVoices(), 0);
    for (const float s : MixFrames(mixer, 10)) EXPECT_EQ(s, 0.0f);

    mixer.SetEnabled(AudioChannel::Background, true);
    mixer.SetEnabled(AudioChannel::Effects, true);
    EXPECT_TRUE(mixer.loopPlaying(AudioChannel::Background));
    // The loop resumes at 0.3 as if the ten silent frames had not passed. A one-shot that had
    // survived would add 0.5 to this.
    EXPECT_NEAR(MixFrames(mixer, 1)[0], 0.3f, STEP);
}

TEST(MixerTest, MutingSilencesTheOutputWhileTheVoicesPlayOn) {
    Mixer mixer;
    const AudioClip clip = Constant(0.5f, 100);
    mixer.PlayOneShot(AudioChannel::Effects, clip);
    mixer.SetMuted(true);
    for (const float s : MixFrames(mixer, 60)) EXPECT_EQ(s, 0.0f);
    // Muted frames still use up the clip: 60 of its 100 have passed and the voice is still busy.
    EXPECT_EQ(mixer.ActiveVoices(), 1);
    mixer.SetMuted(false);
    const std::vector<float> out = MixFrames(mixer, 60);
    // Forty samples remain, so index 39 is the last one heard and 40 is silence.
    EXPECT_NEAR(out[39], 0.5f, STEP);
    EXPECT_EQ(out[40], 0.0f);
}

// Clips are kept as 16-bit samples: what is heard may differ from the floats they were made from
// by half a step at most, scaled like the sound itself. Truncating instead of rounding, or scaling
// by 32768, is a whole step out near full scale.
TEST(MixerTest, AMixedClipIsItsFloatsToHalfASixteenBitStep) {
    std::vector<float> wave(2000);
    for (std::size_t i = 0; i < wave.size(); ++i) {
        // The amplitude rises from 0 to 1 across the wave, so rounding is checked at quiet and
        // loud levels alike.
        const float rise = static_cast<float>(i) / static_cast<float>(wave.size() - 1);
        wave[i] = std::sin(static_cast<float>(i) * 0.37f) * rise;
    }
    // The last two samples are set to both ends of the range, which the sine may not reach
    // exactly.
    wave.back() = 1.0f;
    wave[wave.size() - 2] = -1.0f;
    const AudioClip clip = AudioClip::FromFloats("wave", wave);
    ASSERT_FLOAT_EQ(clip.Seconds(), static_cast<float>(wave.size()) / SAMPLE_RATE);

    struct Case {
        const char* what;
        bool loop;
        float gain;
        float volume;
    };
    for (const Case c : {Case{"one-shot", false, 1.0f, 1.0f}, Case{"quiet one-shot", false, 0.8f, 0.6f},
                         Case{"loop", true, 1.0f, 0.5f}}) {
        Mixer mixer;
        const AudioChannel channel = c.loop ? AudioChannel::Background : AudioChannel::Effects;
        // Set before anything plays, so the block holds the volume rather than gliding to it.
        mixer.SetVolume(channel, c.volume);
        // One block with nothing playing lets the glide finish, so the new volume is steady when
        // the clip starts.
        MixFrames(mixer, 1);
        if (c.loop) {
            mixer.SetLoop(channel, &clip);
            mixer.PlayLoop(channel);
        } else {
            mixer.PlayOneShot(channel, clip, c.gain);
        }
        const std::vector<float> out = MixFrames(mixer, wave.size());
        const float scale = c.gain * c.volume;
        // The rounding error shrinks with the sound: at gain 0.8 and volume 0.6 it is 0.48 of half
        // a step. The small extra covers float arithmetic.
        const float tolerance = scale * STEP / 2 + 1e-6f;
        for (std::size_t i = 0; i < wave.size(); ++i) {
            ASSERT_NEAR(out[i], wave[i] * scale, tolerance) << c.what << " at " << i;
        }
    }
}

TEST(MixerTest, BeyondFullScaleAClipIsHeldAtItNotWrappedRound) {
    const std::vector<float> loud{1.0f, -1.0f, 1.5f, -1.5f, 40.0f, -40.0f};
    const AudioClip clip = AudioClip::FromFloats("loud", loud);
    // The range is symmetric, so -1.0 is stored as -FULL_SCALE and not as the lowest 16-bit value,
    // one below it.
    EXPECT_EQ(clip.samples, (std::vector<int16_t>{FULL_SCALE, -FULL_SCALE, FULL_SCALE, -FULL_SCALE,
                                                  FULL_SCALE, -FULL_SCALE}));
    Mixer mixer;
    mixer.PlayOneShot(AudioChannel::Effects, clip);
    const std::vector<float> out = MixFrames(mixer, loud.size());
    // Even positions hold the positive inputs and odd ones the negative, and all six come back at
    // exactly full scale.
    for (std::size_t i = 0; i < out.size(); ++i) EXPECT_FLOAT_EQ(out[i], i % 2 == 0 ? 1.0f : -1.0f) << i;
}

// A device without a card keeps clips by name only: their loop still counts as playing, and
// mixing them is silence rather than a read past an empty clip.
TEST(MixerTest, AClipWithoutSamplesLoopsInSilenceAndTakesNoVoice) {
    Mixer mixer;
    const AudioClip none{"none", {}};
    EXPECT_EQ(none.Seconds(), 0.0f);
    mixer.SetLoop(AudioChannel::Background, &none);
    mixer.PlayLoop(AudioChannel::Background);
    mixer.PlayOneShot(AudioChannel::Effects, none);
    EXPECT_TRUE(mixer.loopPlaying(AudioChannel::Background));
    EXPECT_EQ(mixer.ActiveVoices(), 0);
    for (const float s : MixFrames(mixer, 64)) EXPECT_EQ(s, 0.0f);
    // Asked again after mixing, because reaching the end of an empty loop must not stop it.
    EXPECT_TRUE(mixer.loopPlaying(AudioChannel::Background));
}

}  // namespace
