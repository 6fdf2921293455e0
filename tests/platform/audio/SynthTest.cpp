/*
 * Renders short recipes to sample buffers and judges the sound by three measures: the number of
 * samples, the loudest sample, and the count of sign changes, which stands in for pitch. A typical
 * test fills in a SoundLayer, wraps it with OneLayer, passes it to Synth::Render and measures
 * windows whose bounds At converts from seconds to sample indices. The closing tests read a recipe
 * from JSON and work out how long a recipe lasts.
 */
#include "platform/audio/Synth.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/audio/AudioClip.h"
#include "platform/runtime/DataFile.h"

namespace {

SoundRecipe OneLayer(SoundLayer layer, float volume = 0.8f) {
    SoundRecipe r;
    r.volume = volume;
    r.layers.push_back(layer);
    return r;
}

// The end is clamped to the buffer, so the default covers everything from the start index on. An
// empty range gives 0, the same as silence.
float Peak(const std::vector<float>& s, std::size_t from = 0, std::size_t to = SIZE_MAX) {
    float peak = 0;
    for (std::size_t i = from; i < std::min(to, s.size()); ++i) peak = std::max(peak, std::fabs(s[i]));
    return peak;
}

// Zero counts as positive, so silence adds no crossings. The first pair compared is the samples at
// from and from + 1, so nothing before the window is read.
int Crossings(const std::vector<float>& s, std::size_t from, std::size_t to) {
    int n = 0;
    for (std::size_t i = from + 1; i < std::min(to, s.size()); ++i) n += (s[i - 1] < 0) != (s[i] < 0);
    return n;
}

std::size_t At(float seconds) {
    return static_cast<std::size_t>(seconds * SAMPLE_RATE);
}

TEST(SynthTest, AToneHasItsLengthPeakAndPitch) {
    SoundLayer tone;
    tone.freq = 440;
    tone.length = 0.5f;
    const std::vector<float> s = Synth::Render(OneLayer(tone, 0.6f));
    EXPECT_EQ(s.size(), At(0.5f));
    EXPECT_NEAR(Peak(s), 0.6f, 1e-5f);
    // Two crossings a cycle.
    EXPECT_NEAR(Crossings(s, 0, s.size()), 440, 3);
}

TEST(SynthTest, EveryWaveformSoundsAtItsPitch) {
    for (const Wave wave : {Wave::Sine, Wave::Square, Wave::Triangle, Wave::Saw}) {
        SoundLayer l;
        l.wave = wave;
        l.freq = 200;
        l.length = 0.5f;
        const std::vector<float> s = Synth::Render(OneLayer(l));
        EXPECT_GT(Peak(s), 0.7f) << static_cast<int>(wave);
        EXPECT_NEAR(Crossings(s, 0, s.size()), 200, 6) << static_cast<int>(wave);
    }
}

TEST(SynthTest, NotesFollowTheirStepsAndRestsAreSilent) {
    SoundLayer l;
    // The 0 is a rest but still takes up a step: the notes start at 0 and 0.4 s, and the last one
    // ends at 0.4 + 0.1 = 0.5 s.
    l.notes = {69, 0, 81};
    l.step = 0.2f;
    l.length = 0.1f;
    const std::vector<float> s = Synth::Render(OneLayer(l));
    EXPECT_EQ(s.size(), At(0.5f));
    EXPECT_GT(Peak(s, 0, At(0.1f)), 0.5f);
    // One sample is skipped because At truncates, so the note's last sample may fall right on the
    // boundary.
    EXPECT_EQ(Peak(s, At(0.1f) + 1, At(0.4f)), 0.0f);
    // A4 then A5: twice the crossings an octave up.
    EXPECT_NEAR(Crossings(s, At(0.4f), At(0.5f)), 2 * Crossings(s, 0, At(0.1f)), 4);
}

TEST(SynthTest, AGlideDownLowersThePitch) {
    SoundLayer l;
    l.freq = 1000;
    l.glide = -12;
    l.length = 0.4f;
    const std::vector<float> s = Synth::Render(OneLayer(l));
    const int early = Crossings(s, 0, At(0.1f));
    const int late = Crossings(s, At(0.3f), At(0.4f));
    // A steady 1000 Hz would give about 200 crossings in both 0.1 s windows, a ratio near 1.
    EXPECT_LT(late, early * 0.75f);
}

TEST(SynthTest, ALowpassDarkensNoise) {
    SoundLayer hiss;
    hiss.wave = Wave::Noise;
    hiss.length = 0.3f;
    // Copied from the bright layer so that the filter is the only difference between the two
    // renders.
    SoundLayer dark = hiss;
    dark.lowpass = 300;
    const std::vector<float> bright = Synth::Render(OneLayer(hiss));
    const std::vector<float> dull = Synth::Render(OneLayer(dark));
    EXPECT_LT(Crossings(dull, 0, dull.size()) * 4, Crossings(bright, 0, bright.size()));
}

TEST(SynthTest, TheSameRecipeGivesTheSameSamplesAndASeedChangesNoise) {
    SoundLayer l;
    l.wave = Wave::Noise;
    l.length = 0.05f;
    l.grainHz = 10;
    l.grainDepth = 0.5f;
    EXPECT_EQ(Synth::Render(OneLayer(l)), Synth::Render(OneLayer(l)));
    SoundLayer other = l;
    other.seed = 2;
    EXPECT_NE(Synth::Render(OneLayer(l)), Synth::Render(OneLayer(other)));
}

TEST(SynthTest, ALoopKeepsItsLengthAndWrapsTheTailToTheStart) {
    SoundRecipe r;
    r.loop = true;
    r.length = 0.5f;
    SoundLayer l;
    // The layer runs from 0.4 to 0.6 s in a 0.5 s loop, so its last 0.1 s must sound at the start.
    // The windows below stay 0.01 s clear of the edges at 0.1 and 0.4 s.
    l.start = 0.4f;
    l.length = 0.2f;
    r.layers.push_back(l);
    const std::vector<float> s = Synth::Render(r);
    EXPECT_EQ(s.size(), At(0.5f));
    EXPECT_GT(Peak(s, 0, At(0.09f)), 0.1f);
    EXPECT_EQ(Peak(s, At(0.11f), At(0.39f)), 0.0f);
}

TEST(SynthTest, NotesEndWithoutAClick) {
    SoundLayer l;
    l.freq = 300;
    l.length = 0.2f;
    l.release = 0.01f;
    const std::vector<float> s = Synth::Render(OneLayer(l));
    EXPECT_LT(Peak(s, s.size() - 5), 0.01f);
}

TEST(SynthTest, AnEmptyRecipeIsAnEmptyClip) {
    EXPECT_TRUE(Synth::Render(SoundRecipe{}).empty());
}

TEST(SoundRecipeTest, ReadsItsKeysAndReportsWhatItCannotUse) {
    // Holds one unknown key, one unknown wave, one gain of the wrong type and one layer that is no
    // object. The bad values fall back to defaults and the 7 is dropped, which leaves two layers.
    const nlohmann::json obj = nlohmann::json::parse(R"({
        "volume": 0.5, "length": 2, "loop": true, "colour": "red",
        "layers": [
            {"wave": "square", "notes": [60, 0, 64], "step": 0.25, "length": 0.2, "duty": 0.25},
            {"wave": "kazoo", "gain": "loud", "freq": 220},
            7
        ]})");
    // Problems are reported on stderr, so the capture has to surround the call that parses.
    testing::internal::CaptureStderr();
    const SoundRecipe r = SoundRecipe::FromJson(DataFile{}, obj, "tune");
    const std::string errors = testing::internal::GetCapturedStderr();

    EXPECT_FLOAT_EQ(r.volume, 0.5f);
    // The stated length decides: the notes of the first layer alone would end at 2 * 0.25 + 0.2 =
    // 0.7 s.
    EXPECT_FLOAT_EQ(r.Seconds(), 2.0f);
    EXPECT_TRUE(r.loop);
    ASSERT_EQ(r.layers.size(), 2u);
    EXPECT_EQ(r.layers[0].wave, Wave::Square);
    EXPECT_EQ(r.layers[0].notes, (std::vector<int>{60, 0, 64}));
    EXPECT_FLOAT_EQ(r.layers[0].duty, 0.25f);
    EXPECT_EQ(r.layers[1].wave, Wave::Sine);
    EXPECT_FLOAT_EQ(r.layers[1].gain, 1.0f);
    EXPECT_FLOAT_EQ(r.layers[1].freq, 220.0f);

    EXPECT_NE(errors.find("tune.colour"), std::string::npos) << errors;
    EXPECT_NE(errors.find("tune.layers[1].wave"), std::string::npos) << errors;
    EXPECT_NE(errors.find("tune.layers[1].gain"), std::string::npos) << errors;
    EXPECT_NE(errors.find("tune.layers[2]"), std::string::npos) << errors;
}

TEST(SoundRecipeTest, ALayerRowEndsWithItsLastNote) {
    SoundRecipe r;
    SoundLayer l;
    l.start = 0.1f;
    l.notes = {60, 62, 64, 65};
    l.step = 0.25f;
    l.length = 0.3f;
    r.layers.push_back(l);
    // Four notes have three steps between them, so the last starts 0.75 s after the layer does and
    // then sounds for its full length, even though that is longer than a step.
    EXPECT_FLOAT_EQ(r.Seconds(), 0.1f + 0.75f + 0.3f);
}

}  // namespace
