#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "ClipFile.h"
#include "ShellRun.h"
#include "TestTemp.h"
#include "app/ChildClipService.h"
#include "platform/services/SettableClock.h"

namespace {

// Polls until the clip is no longer being made; the most frames seen done on the way.
ClipService::Status WaitFor(ChildClipService& clips, int* sawProgress = nullptr) {
    ClipService::Status status;
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(120);
    do {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        status = clips.Poll();
        if (status.state == ClipService::Status::State::Making && status.frames > 0) {
            EXPECT_LE(status.framesDone, status.frames);
            if (sawProgress != nullptr) *sawProgress = std::max(*sawProgress, status.framesDone);
        }
    } while (status.state == ClipService::Status::State::Making && std::chrono::steady_clock::now() < until);
    return status;
}

std::vector<std::string> Names(const std::filesystem::path& dir) {
    std::vector<std::string> names;
    std::error_code error;
    for (const auto& e : std::filesystem::directory_iterator(dir, error))
        names.push_back(e.path().filename());
    std::sort(names.begin(), names.end());
    return names;
}

struct ChildClips : ::testing::Test {
    std::filesystem::path dir = TestTempPath("zintara-childclip");
    std::filesystem::path pictures = dir / "pictures";
    std::string run = (dir / "run.rec").string();
    InputRecording recording;
    SettableClock clock{*LocalTime::Parse("2026-12-22T19:05:00")};

    void SetUp() override {
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        ASSERT_EQ(RunGameBinary("--headless --autoplay --overs 3 --seed 7 --data-dir " +
                                (dir / "save").string() + " --record " + run)
                      .exitCode,
                  0);
        const InputRecording::Loaded loaded = InputRecording::Load(run);
        ASSERT_TRUE(loaded.ok()) << loaded.error;
        recording = loaded.recording;
    }
    void TearDown() override { std::filesystem::remove_all(dir); }
};

// The window's clip service with the game binary of this build: the run so far goes to a second copy
// of the game, whose progress comes back frame by frame; the clip waits unsaved until it is kept, may
// be made again small, and the size told last is the one that lands in the pictures folder, named by
// the moment and the score, its run and text beside it. A second clip waits for the first.
TEST_F(ChildClips, AClipIsMadeAtEitherSizeAndTheOneShownLastIsKept) {
    int asked = 0;
    ChildClipService clips(
        [&] {
            ++asked;
            return recording;
        },
        &clock, pictures.string());
    clips.binary = ZINTARA_BINARY;
    ASSERT_TRUE(clips.Start(42, "I just scored 42 in Zintara!", false));
    EXPECT_EQ(asked, 0) << "the run is taken after the frame";
    clips.AfterFrame();
    EXPECT_FALSE(clips.Start(42, "again", true)) << "one clip at a time";
    EXPECT_FALSE(clips.Remake(true)) << "not while one is being made";
    clips.AfterFrame();
    EXPECT_EQ(asked, 1);
    int sawProgress = 0;
    ClipService::Status full = WaitFor(clips, &sawProgress);
    ASSERT_EQ(full.state, ClipService::Status::State::Done) << full.message;
    EXPECT_GT(sawProgress, 0) << "the bar moves while the clip is made";
    EXPECT_FALSE(full.small);
    EXPECT_EQ(full.bytes, std::filesystem::file_size(full.path));
    const ClipFile fullFile = ClipFile::Read(full.path);
    EXPECT_EQ(fullFile.width, 540);
    EXPECT_EQ(fullFile.height, 960);
    EXPECT_GE(fullFile.frames, 30);
    EXPECT_EQ(Names(pictures), std::vector<std::string>{ChildClipService::UNSAVED})
        << "nothing is saved before it is kept";

    ASSERT_TRUE(clips.Remake(true));
    const ClipService::Status small = WaitFor(clips);
    ASSERT_EQ(small.state, ClipService::Status::State::Done) << small.message;
    EXPECT_TRUE(small.small);
    const ClipFile smallFile = ClipFile::Read(small.path);
    EXPECT_EQ(smallFile.width, 270);
    EXPECT_EQ(smallFile.height, 480);
    EXPECT_EQ(smallFile.frames, fullFile.frames) << "the same moment";
    EXPECT_LT(small.bytes * 2, full.bytes) << small.bytes << " against " << full.bytes;
    std::printf("clip of the run: full %zu bytes, small %zu bytes, %d frames\n", full.bytes, small.bytes,
                fullFile.frames);
    // Back to full and small again: both are made already, so nothing is made again.
    ASSERT_TRUE(clips.Remake(false));
    EXPECT_EQ(clips.Poll().path, full.path);
    ASSERT_TRUE(clips.Remake(true));
    EXPECT_EQ(clips.Poll().path, small.path);

    const ClipService::Status kept = clips.Keep();
    ASSERT_EQ(kept.state, ClipService::Status::State::Done) << kept.message;
    const std::string stem = "zintara-clip-20261222-190500-42-small";
    EXPECT_EQ(std::filesystem::path(kept.path), pictures / (stem + ".webp"));
    EXPECT_EQ(ClipFile::Read(kept.path).width, 270);
    EXPECT_EQ(Names(pictures), (std::vector<std::string>{stem + ".rec", stem + ".txt", stem + ".webp"}))
        << "the other size and the hidden folder are gone";
    std::ifstream note(pictures / (stem + ".txt"));
    const std::string text{std::istreambuf_iterator<char>(note), {}};
    EXPECT_NE(text.find("I just scored 42 in Zintara!"), std::string::npos) << text;
    EXPECT_NE(text.find(kept.path), std::string::npos) << text;
    EXPECT_NE(text.find("270x480"), std::string::npos) << text;
    // The run beside the clip proves its score.
    const ShellRun verified = RunGameBinary("--verify " + (pictures / (stem + ".rec")).string());
    EXPECT_EQ(verified.exitCode, 0) << verified.out;
    EXPECT_NE(kept.message.find("CLIP SAVED IN"), std::string::npos) << kept.message;
    EXPECT_NE(kept.message.find(stem + ".webp"), std::string::npos) << kept.message;
    EXPECT_EQ(clips.Poll().state, ClipService::Status::State::Idle) << "a result is told once";
    EXPECT_EQ(clips.Keep().state, ClipService::Status::State::Failed) << "kept once";

    // A clip thrown away, made or half made, leaves nothing behind.
    for (const bool waitForIt : {true, false}) {
        ASSERT_TRUE(clips.Start(43, "thrown away", false));
        clips.AfterFrame();
        if (waitForIt) {
            ASSERT_EQ(WaitFor(clips).state, ClipService::Status::State::Done);
        }
        clips.Discard();
        EXPECT_EQ(Names(pictures), (std::vector<std::string>{stem + ".rec", stem + ".txt", stem + ".webp"}));
        EXPECT_EQ(clips.Poll().state, ClipService::Status::State::Idle);
    }
}

// A copy that cannot make the clip (a run with no over) fails in words, leaves nothing waiting, and
// the next may start.
TEST_F(ChildClips, AClipThatCannotBeMadeSaysSo) {
    InputRecording empty;
    empty.seed = 1;
    empty.frames = 10;
    ChildClipService none([&] { return empty; }, &clock, pictures.string());
    none.binary = ZINTARA_BINARY;
    ASSERT_TRUE(none.Start(0, "", false));
    none.AfterFrame();
    const ClipService::Status status = WaitFor(none);
    EXPECT_EQ(status.state, ClipService::Status::State::Failed);
    EXPECT_NE(status.message.find("NO CLIP"), std::string::npos) << status.message;
    EXPECT_FALSE(none.Remake(true)) << "nothing waits to be made again";
    EXPECT_EQ(none.Keep().state, ClipService::Status::State::Failed);
    EXPECT_TRUE(Names(pictures).empty());
    EXPECT_TRUE(none.Start(0, "", false));
}

}  // namespace
