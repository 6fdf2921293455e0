#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

#include "TestTemp.h"
#include "app/RunKeeper.h"

namespace {

InputRecording ARun(int taps) {
    InputRecording r;
    r.seed = 9;
    for (int i = 0; i < taps; ++i) {
        r.events.push_back(InputRecording::Event{
            10 + i * 7, InputRecording::Event::Kind::TouchDown, {270.5f + i, 480.25f, 0}, 0});
        r.events.push_back(InputRecording::Event{
            11 + i * 7, InputRecording::Event::Kind::TouchUp, {270.5f + i, 480.25f, 0}, 0});
    }
    r.frames = 20 + taps * 7;
    r.result = R"({"score":7})";
    return r;
}

// A kept run reads back as it was, compressed; over the cap the oldest runs outside the board's best
// go first, and the best stay even when they alone are over it.
TEST(RunKeeper, RunsAreKeptCompressedAndTheOldestOutsideTheBestGoFirst) {
    const std::filesystem::path dir = TestTempPath("zintara-runkeeper");
    std::filesystem::remove_all(dir);
    RunKeeper::Settings settings;
    settings.keepTop = 2;
    settings.capBytes = 1u << 30;
    {
        RunKeeper keeper(dir, settings);
        keeper.Keep(ARun(400), 5, {5});
        keeper.Wait();
        ASSERT_TRUE(keeper.Has(5));
        EXPECT_TRUE(keeper.Has("run-5"));
        EXPECT_FALSE(keeper.Has("run-6"));
        EXPECT_FALSE(keeper.Has("this-computer"));
        EXPECT_EQ(keeper.FileOf("run-5"), keeper.PathOf(5).string()) << "the leaderboard's ▶ plays this file";
        EXPECT_EQ(keeper.FileOf("run-6"), "");
        EXPECT_EQ(keeper.FileOf("this-computer"), "");
        const std::string text = ARun(400).Text();
        EXPECT_LT(std::filesystem::file_size(keeper.PathOf(5)), text.size() / 3) << "compressed";
        const InputRecording::Loaded back = InputRecording::Load(keeper.PathOf(5).string());
        ASSERT_TRUE(back.ok()) << back.error;
        EXPECT_TRUE(back.recording.sealed);
        EXPECT_EQ(back.recording.Text(), text);
    }
    // Four runs of one size, written one after the other; the cap holds three.
    settings.capBytes = 0;
    uint64_t one = 0;
    {
        RunKeeper keeper(dir, settings);
        EXPECT_TRUE(keeper.Has(5)) << "kept runs are found again";
        one = std::filesystem::file_size(keeper.PathOf(5));
    }
    std::filesystem::remove_all(dir);
    settings.capBytes = one * 3 + one / 2;
    RunKeeper keeper(dir, settings);
    // Best first: 4 and 3 are the board's best two, 1 and 2 below them.
    for (const long long id : {1, 2, 3, 4}) {
        keeper.Keep(ARun(400), id, {4, 3, 2, 1});
        keeper.Wait();
        // File times are coarse on some file systems: the order of writing must show.
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    EXPECT_FALSE(keeper.Has(1)) << "the oldest outside the best goes";
    EXPECT_TRUE(keeper.Has(2));
    EXPECT_TRUE(keeper.Has(3));
    EXPECT_TRUE(keeper.Has(4));
    EXPECT_FALSE(std::filesystem::exists(keeper.PathOf(1)));
    // A cap the best alone pass: only they stay.
    RunKeeper::Settings tight = settings;
    tight.capBytes = one;
    RunKeeper small(dir, tight);
    small.Keep(ARun(400), 6, {4, 3, 6, 2});
    small.Wait();
    EXPECT_TRUE(small.Has(4));
    EXPECT_TRUE(small.Has(3));
    EXPECT_FALSE(small.Has(2));
    EXPECT_FALSE(small.Has(6));
    std::filesystem::remove_all(dir);
}

}  // namespace
