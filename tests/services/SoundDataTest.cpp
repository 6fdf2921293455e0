/*
 * Checks the sound data file and the clips Synth renders from its recipes. The fixture loads the
 * data and renders the recipes once for the whole suite, keeping what was written to stderr
 * meanwhile, and its tests only read that shared result. To find sounds that are too alike, each
 * clip is reduced to a small print and the prints are compared in pairs. The last two tests load
 * for themselves from a directory they give DataFile, and put the setting back before they check
 * anything.
 */
#include "services/SoundData.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "TestTemp.h"

#include "platform/audio/AudioClip.h"
#include "platform/audio/Synth.h"
#include "platform/runtime/DataFile.h"

namespace {

// What tells two clips apart to the ear, roughly: length, brightness and the shape of the loudness.
struct Print {
    float seconds = 0;
    float crossingsPerSecond = 0;
    std::vector<float> envelope;  // RMS over 16 equal parts, the loudest part as 1
};

// Needs at least 16 samples, not all of them zero: the part length and the loudest part are both
// divisors.
Print PrintOf(const std::vector<float>& s) {
    Print p;
    p.seconds = static_cast<float>(s.size()) / SAMPLE_RATE;
    int crossings = 0;
    // Zero counts as positive here. A plain tone changes sign twice a cycle, so 440 Hz gives about
    // 880 crossings a second.
    for (std::size_t i = 1; i < s.size(); ++i) crossings += (s[i - 1] < 0) != (s[i] < 0);
    p.crossingsPerSecond = static_cast<float>(crossings) / p.seconds;
    // Whole division leaves up to 15 samples at the end unmeasured: 100 samples make parts of 6,
    // and the last 4 are skipped.
    const std::size_t part = s.size() / 16;
    for (std::size_t k = 0; k < 16; ++k) {
        double sum = 0;
        for (std::size_t i = k * part; i < (k + 1) * part; ++i) sum += s[i] * s[i];
        p.envelope.push_back(static_cast<float>(std::sqrt(sum / static_cast<double>(part))));
    }
    const float loudest = *std::max_element(p.envelope.begin(), p.envelope.end());
    // Scaling by the loudest part takes the volume out, so the same sound played softer does not
    // count as a different one.
    for (float& e : p.envelope) e /= loudest;
    return p;
}

// Adds three terms of 0 to 1 each, so the result lies between 0 and 3. Lengths of 1 s and 0.8 s
// alone give 0.2, already past the 0.15 that NoTwoSoundsAreAlike asks for.
float Difference(const Print& a, const Print& b) {
    const auto relative = [](float x, float y) { return std::fabs(x - y) / std::max(x, y); };
    float shape = 0;
    for (std::size_t k = 0; k < a.envelope.size(); ++k) shape += std::fabs(a.envelope[k] - b.envelope[k]);
    return relative(a.seconds, b.seconds) + relative(a.crossingsPerSecond, b.crossingsPerSecond) + shape / 16;
}

class SoundDataTest : public testing::Test {
protected:
    static void SetUpTestSuite() {
        // The capture has to start before Load, or its messages would be lost to the first test,
        // which expects none.
        testing::internal::CaptureStderr();
        data = new SoundData(SoundData::Load());
        loadErrors = new std::string(testing::internal::GetCapturedStderr());
        clips = new std::map<std::string, std::vector<float>>();
        for (const auto& [name, recipe] : data->recipes) (*clips)[name] = Synth::Render(recipe);
    }
    static void TearDownTestSuite() {
        delete data;
        delete loadErrors;
        delete clips;
    }

    static bool IsLoop(const std::string& name) {
        return std::any_of(data->recipes.begin(), data->recipes.end(),
                           [&](const auto& r) { return r.first == name && r.second.loop; });
    }

    static SoundData* data;
    static std::string* loadErrors;
    static std::map<std::string, std::vector<float>>* clips;
};

SoundData* SoundDataTest::data = nullptr;
std::string* SoundDataTest::loadErrors = nullptr;
std::map<std::string, std::vector<float>>* SoundDataTest::clips = nullptr;

TEST_F(SoundDataTest, TheFileReadsCleanlyAndFillsEverySlot) {
    EXPECT_EQ(*loadErrors, "");
    EXPECT_FLOAT_EQ(data->FadeTime, 1.0f);
    for (int i = 0; i < SOUND_LIST_COUNT; ++i) {
        // A count of 1 means the slot names a clip that was really rendered.
        EXPECT_EQ(clips->count(data->slotClips[static_cast<std::size_t>(i)]), 1u) << SoundListName(i);
    }
}

TEST_F(SoundDataTest, EverySoundHasASlotAndOnlyTheBackgroundLoops) {
    const std::set<std::string> used(data->slotClips.begin(), data->slotClips.end());
    for (const auto& [name, samples] : *clips) EXPECT_EQ(used.count(name), 1u) << name << " is in no slot";
    for (const auto& [name, samples] : *clips) {
        // Comparing the two truths checks both directions: the background has to loop, and a loop
        // anywhere else fails.
        EXPECT_EQ(IsLoop(name), name == data->slotClips[static_cast<std::size_t>(SoundList::BG)]) << name;
    }
}

TEST_F(SoundDataTest, EveryEffectIsAudibleShortAndWithinRange) {
    for (const auto& [name, samples] : *clips) {
        // Stops the test here, as the size is a divisor below.
        ASSERT_FALSE(samples.empty()) << name;
        float peak = 0;
        double energy = 0;
        for (const float s : samples) {
            peak = std::max(peak, std::fabs(s));
            energy += s * s;
        }
        EXPECT_GT(peak, 0.2f) << name;
        EXPECT_LE(peak, 1.0f) << name;
        // The peak alone would pass a near-silent clip with one spike: a lone 0.5 in 10,000
        // samples has an RMS of just 0.005.
        EXPECT_GT(std::sqrt(energy / static_cast<double>(samples.size())), 0.01) << name;
        const float seconds = static_cast<float>(samples.size()) / SAMPLE_RATE;
        EXPECT_LT(seconds, IsLoop(name) ? 10.0f : 3.0f) << name;
    }
}

TEST_F(SoundDataTest, TheBackgroundLoopJoinsWithoutAClick) {
    const std::vector<float>& loop = clips->at(data->slotClips[static_cast<std::size_t>(SoundList::BG)]);
    float largestStep = 0;
    for (std::size_t i = 1; i < loop.size(); ++i)
        largestStep = std::max(largestStep, std::fabs(loop[i] - loop[i - 1]));
    // When the clip repeats, its first sample follows its last. That step may be as big as the
    // largest one inside the clip, with 0.05 allowed for very smooth loops.
    EXPECT_LE(std::fabs(loop.front() - loop.back()), std::max(largestStep, 0.05f));
}

TEST_F(SoundDataTest, NoTwoSoundsAreAlike) {
    std::vector<std::pair<std::string, Print>> prints;
    for (const auto& [name, samples] : *clips) prints.emplace_back(name, PrintOf(samples));
    for (std::size_t a = 0; a < prints.size(); ++a) {
        // Starting after a compares each pair once and no clip with itself.
        for (std::size_t b = a + 1; b < prints.size(); ++b) {
            EXPECT_GT(Difference(prints[a].second, prints[b].second), 0.15f)
                << prints[a].first << " and " << prints[b].first;
        }
    }
}

TEST(SoundDataFileTest, AFaultyFileFallsBackAndNamesEachFault) {
    const std::filesystem::path dir = TestTempPath("zintara-sound-data");
    std::filesystem::create_directories(dir);
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before Load reads it. BG is the one good slot among the faults and has to survive them.
    std::ofstream(dir / "sounds.json") << R"({
        "FadeTime": "slow",
        "slots": {"BG": "loop", "Out": "missing", "Sixer": "loop"},
        "sounds": {"loop": {"loop": true, "length": 1, "layers": []}}
    })";
    DataFile::SetDirectory(dir.string());
    testing::internal::CaptureStderr();
    const SoundData d = SoundData::Load();
    const std::string errors = testing::internal::GetCapturedStderr();
    DataFile::SetDirectory("");
    std::filesystem::remove_all(dir);

    EXPECT_FLOAT_EQ(d.FadeTime, 1.0f);
    EXPECT_EQ(d.slotClips[static_cast<std::size_t>(SoundList::BG)], "loop");
    EXPECT_EQ(d.slotClips[static_cast<std::size_t>(SoundList::Out)], "");
    EXPECT_EQ(d.slotClips[static_cast<std::size_t>(SoundList::Victory)], "");
    for (const char* fault : {"FadeTime", "slots.Out", "slots.Sixer", "\"Victory\""}) {
        EXPECT_NE(errors.find(fault), std::string::npos) << fault << " in:\n" << errors;
    }
}

TEST(SoundDataFileTest, WithoutTheFileEverySlotIsEmpty) {
    DataFile::SetDirectory("/nonexistent/zintara");
    testing::internal::CaptureStderr();
    const SoundData d = SoundData::Load();
    // The text is dropped, but the capture must still be ended: googletest allows one stderr
    // capture at a time.
    testing::internal::GetCapturedStderr();
    DataFile::SetDirectory("");
    EXPECT_TRUE(d.recipes.empty());
    for (const std::string& clip : d.slotClips) EXPECT_EQ(clip, "");
}

}  // namespace
