#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>

#include "ShellRun.h"
#include "TestTemp.h"
#include "app/ChildClipService.h"
#include "platform/services/SettableClock.h"

namespace {

// The window's clip service with the game binary of this build: the run so far goes to a second copy
// of the game, whose progress comes back frame by frame, and the clip lands in the pictures folder
// named by the moment and the score, its text beside it; a second clip waits for the first.
TEST(ChildClipService, AClipOfTheRunSoFarLandsInThePicturesFolder) {
    const std::filesystem::path dir = TestTempPath("zintara-childclip");
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    const std::string run = (dir / "run.rec").string();
    ASSERT_EQ(RunGameBinary("--headless --autoplay --overs 3 --seed 7 --data-dir " + (dir / "save").string() +
                            " --record " + run)
                  .exitCode,
              0);
    const InputRecording::Loaded loaded = InputRecording::Load(run);
    ASSERT_TRUE(loaded.ok()) << loaded.error;
    int asked = 0;
    SettableClock clock(*LocalTime::Parse("2026-12-22T19:05:00"));
    ChildClipService clips(
        [&] {
            ++asked;
            return loaded.recording;
        },
        &clock, (dir / "pictures").string());
    clips.binary = ZINTARA_BINARY;
    ASSERT_TRUE(clips.Start(42, "I just scored 42 in Zintara!"));
    EXPECT_EQ(asked, 0) << "the run is taken after the frame";
    clips.AfterFrame();
    EXPECT_FALSE(clips.Start(42, "again")) << "one clip at a time";
    clips.AfterFrame();
    EXPECT_EQ(asked, 1);
    ClipService::Status status;
    int sawProgress = 0;
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(120);
    do {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        status = clips.Poll();
        if (status.state == ClipService::Status::State::Making && status.frames > 0) {
            EXPECT_LE(status.framesDone, status.frames);
            sawProgress = std::max(sawProgress, status.framesDone);
        }
    } while (status.state == ClipService::Status::State::Making && std::chrono::steady_clock::now() < until);
    ASSERT_EQ(status.state, ClipService::Status::State::Done) << status.message;
    EXPECT_GT(sawProgress, 0) << "the bar moves while the clip is made";
    const std::filesystem::path clip = status.path;
    EXPECT_EQ(clip.parent_path(), dir / "pictures");
    EXPECT_EQ(clip.filename().string(), "zintara-clip-20261222-190500-42.webp");
    EXPECT_GT(std::filesystem::file_size(clip), 10000u);
    std::ifstream note(dir / "pictures" / "zintara-clip-20261222-190500-42.txt");
    const std::string text{std::istreambuf_iterator<char>(note), {}};
    EXPECT_NE(text.find("I just scored 42 in Zintara!"), std::string::npos) << text;
    EXPECT_NE(text.find(clip.string()), std::string::npos) << text;
    // The run beside the clip proves its score.
    const std::filesystem::path runBeside = dir / "pictures" / "zintara-clip-20261222-190500-42.rec";
    ASSERT_TRUE(std::filesystem::exists(runBeside));
    const ShellRun verified = RunGameBinary("--verify " + runBeside.string());
    EXPECT_EQ(verified.exitCode, 0) << verified.out;
    EXPECT_NE(status.message.find("CLIP SAVED IN"), std::string::npos) << status.message;
    EXPECT_EQ(clips.Poll().state, ClipService::Status::State::Idle) << "a result is told once";

    // A copy that cannot make the clip (a run with no over) fails in words, and the next may start.
    InputRecording empty;
    empty.seed = 1;
    empty.frames = 10;
    ChildClipService none([&] { return empty; }, &clock, (dir / "pictures").string());
    none.binary = ZINTARA_BINARY;
    ASSERT_TRUE(none.Start(0, ""));
    none.AfterFrame();
    do {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        status = none.Poll();
    } while (status.state == ClipService::Status::State::Making);
    EXPECT_EQ(status.state, ClipService::Status::State::Failed);
    EXPECT_NE(status.message.find("NO CLIP"), std::string::npos) << status.message;
    EXPECT_TRUE(none.Start(0, ""));
    std::filesystem::remove_all(dir);
}

}  // namespace
