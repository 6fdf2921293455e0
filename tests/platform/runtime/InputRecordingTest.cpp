/*
 * Saves a recorded run of player input to a text file, loads it again and plays it back into an
 * Input frame by frame. Sample builds the recording by capturing from a live Input, while Write
 * and Read handle the raw file so that tests can alter its text between Save and Load. An altered
 * file that still parses loads unsealed, and one that cannot be understood is refused with a
 * reason. The last test covers the input queue on its own, without a file.
 */
#include "platform/runtime/InputRecording.h"

#include <gtest/gtest.h>

#include "TestTemp.h"

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

namespace {

class InputRecordingFile : public ::testing::Test {
protected:
    std::string path = TestTempPath("zintara-recording.txt").string();
    // The result is ignored, so a test that wrote no file or already removed it ends the same way.
    void TearDown() override { std::remove(path.c_str()); }

    // Builds a run with events on frames 12 and 15 and a gap between them, so that both the stored
    // frame numbers and the playback timing can be checked.
    InputRecording Sample() const {
        InputRecording r;
        // This is 59 below 2 to the power of 64, too large for a signed 64-bit number and not
        // exact in a double, so a reader using either would change it.
        r.seed = 18446744073709551557ull;
        r.stopKind = "overs";
        r.stopValue = 50;
        // The two spaces in a row must survive, which they would not if the line were split into
        // words and joined again.
        r.startState = {R"({"key":"highscore","int":99})", R"({"key":"name","text":"a b  c"})"};
        Input input;
        input.AddTouch({TouchEvent::Phase::Down, {270.25f, 480.5f}, 0});
        // Capture has to come before EndFrame, which drops the touches of the frame.
        r.Capture(input, 12);
        // Without this the Down touch would still be present at the next Capture and be recorded a
        // second time for frame 15.
        input.EndFrame();
        input.AddTouch({TouchEvent::Phase::Up, {270.25f, 481.0f}, 0});
        // 0.1 and its neighbours have no exact binary form, so they come back equal only if the
        // file carries enough digits.
        input.SetAcceleration({0.1f, -3.3f, 0.7f});
        input.PressBack();
        input.PressKey(Key::Power);
        input.PressKey(Key::Left);
        r.Capture(input, 15);
        // The run goes on long after its last event on frame 15, so its length cannot be taken
        // from the events.
        r.frames = 900;
        return r;
    }

    void Write(const std::string& text) const { std::ofstream(path) << text; }
    // Copies the whole stream buffer, keeping spaces and line breaks as they are.
    std::string Read() const {
        std::ifstream in(path);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
};

TEST_F(InputRecordingFile, SavedRunComesBackExactly) {
    InputRecording r = Sample();
    r.result = R"({"score":12,"log":"ab"})";
    // Save answers with an empty string on success.
    ASSERT_EQ(r.Save(path), "");
    const InputRecording::Loaded loaded = InputRecording::Load(path);
    ASSERT_TRUE(loaded.ok()) << loaded.error;
    const InputRecording& back = loaded.recording;
    EXPECT_EQ(back.seed, r.seed);
    EXPECT_EQ(back.stopKind, "overs");
    EXPECT_EQ(back.stopValue, 50);
    EXPECT_EQ(back.frames, 900);
    EXPECT_EQ(back.startState, r.startState);
    EXPECT_EQ(back.result, r.result);
    EXPECT_TRUE(back.sealed) << "a file as written matches its digest";
    // Stops on a differing count, so the loop below stays within both lists.
    ASSERT_EQ(back.events.size(), r.events.size());
    for (size_t i = 0; i < r.events.size(); ++i) {
        EXPECT_EQ(back.events[i].frame, r.events[i].frame);
        EXPECT_EQ(back.events[i].kind, r.events[i].kind);
        // Compared exactly, with no tolerance: a replay must feed the same numbers.
        EXPECT_EQ(back.events[i].value, r.events[i].value) << i;
        EXPECT_EQ(back.events[i].key, r.events[i].key) << i;
    }
}

TEST_F(InputRecordingFile, FeedGivesEachFrameItsOwnEvents) {
    const InputRecording r = Sample();
    Input input;
    // The recording is const, so the place reached in the event list is held here by the caller
    // and handed to each Feed, with frames asked for in rising order.
    size_t cursor = 0;
    // Frame 11 lies before the first event on frame 12, so nothing may arrive yet.
    r.Feed(input, 11, cursor);
    EXPECT_TRUE(input.touches().empty());
    r.Feed(input, 12, cursor);
    ASSERT_EQ(input.touches().size(), 1u);
    EXPECT_EQ(input.touches()[0].phase, TouchEvent::Phase::Down);
    // Clears the Down touch; otherwise frame 15 would show two touches instead of one.
    input.EndFrame();
    r.Feed(input, 15, cursor);
    ASSERT_EQ(input.touches().size(), 1u);
    EXPECT_EQ(input.touches()[0].phase, TouchEvent::Phase::Up);
    EXPECT_TRUE(input.backKey());
    EXPECT_EQ(input.acceleration(), (Vector3{0.1f, -3.3f, 0.7f}));
    // Keys pressed (the six key, a menu arrow) come back with their frame, and only they.
    EXPECT_TRUE(input.keyDown(Key::Power));
    EXPECT_TRUE(input.keyDown(Key::Left));
    EXPECT_FALSE(input.keyDown(Key::Enter));
}

// A file changed after it was written still loads (a replay plays it) but is known as changed.
TEST_F(InputRecordingFile, AChangedByteBreaksTheSeal) {
    ASSERT_EQ(Sample().Save(path), "");
    const std::string good = Read();
    // Inserting a "1" right after the word changes a value but leaves the line readable: "end 900"
    // becomes "end 1900". Each round starts from the good text, so one change alone must break the
    // seal.
    for (const std::string& from :
         {std::string("stop overs "), std::string("end "), std::string("result ")}) {
        std::string changed = good;
        const size_t at = changed.find(from) + from.size();
        changed.insert(at, "1");
        Write(changed);
        const InputRecording::Loaded loaded = InputRecording::Load(path);
        ASSERT_TRUE(loaded.ok()) << from << loaded.error;
        EXPECT_FALSE(loaded.recording.sealed) << from;
    }
}

// Some cases cut or extend a file that Save wrote, others are typed by hand under a version 2
// header and go wrong in one line. The seed 18446744073709551616 is one more than 64 bits can
// hold.
TEST_F(InputRecordingFile, DamagedFilesAreRefusedWithAReason) {
    ASSERT_EQ(Sample().Save(path), "");
    const std::string good = Read();
    struct Case {
        const char* what;
        // Owns its text, since several cases are put together at run time from the good file.
        std::string text;
        const char* reason;
    } cases[] = {
        {"empty", "", "empty"},
        {"another program's file", "hello world\n", "not a Zintara record file"},
        {"another version", "zintara-input 4\n" + good.substr(good.find('\n') + 1), "version 4"},
        {"an older version", "zintara-input 1\n" + good.substr(good.find('\n') + 1), "version 1"},
        {"cut before the digest", good.substr(0, good.find("digest ")), "no digest"},
        {"cut before the result", good.substr(0, good.find("result ")), "no result"},
        {"more after the digest", good + "end 5\n", "and its digest"},
        {"compressed, cut short", InputRecording::Compress(good).substr(0, 40),
         "compressed but cannot be read"},
        {"compressed, damaged", "\x78\x9c" + std::string(200, 'z'), "compressed but cannot be read"},
        {"cut in the events", good.substr(0, good.find("15 up")), "truncated"},
        {"cut before the end line", good.substr(0, good.find("end ")), "truncated"},
        {"a bad event", "zintara-input 2\nseed 1\nstop none 0\nstate 0\nevents 1\n3 wiggle\nend 4\n",
         "unreadable event"},
        {"an unknown key", "zintara-input 2\nseed 1\nstop none 0\nstate 0\nevents 1\n3 key jump\nend 4\n",
         "unreadable event"},
        {"a key without its name", "zintara-input 2\nseed 1\nstop none 0\nstate 0\nevents 1\n3 key\nend 4\n",
         "unreadable event"},
        {"a bad stop", "zintara-input 2\nseed 1\nstop laps 3\nevents 0\nend 4\n", "unknown stop"},
        // The count is the file's word: a huge one must not be taken as memory to set aside.
        {"a huge event count", "zintara-input 2\nseed 1\nstop none 0\nstate 0\nevents 9223372036854775807\n",
         "truncated"},
        {"a negative event count", "zintara-input 2\nseed 1\nstop none 0\nstate 0\nevents -1\nend 4\n",
         "event count"},
        // A seed is typed as digits; a stream would read "-1" as the largest seed and "12abc" as 12.
        {"a negative seed", "zintara-input 2\nseed -1\nstop none 0\nstate 0\nevents 0\nend 4\n", "seed line"},
        {"a seed with letters", "zintara-input 2\nseed 12abc\nstop none 0\nstate 0\nevents 0\nend 4\n",
         "seed line"},
        {"a seed past 64 bits",
         "zintara-input 2\nseed 18446744073709551616\nstop none 0\nstate 0\nevents 0\nend 4\n", "seed line"},
        {"two values for one stop", "zintara-input 2\nseed 1\nstop overs 3 4\nstate 0\nevents 0\nend 4\n",
         "stop line"},
        {"an end with more after it", "zintara-input 2\nseed 1\nstop none 0\nstate 0\nevents 0\nend 4x\n",
         "end line"},
    };
    for (const Case& c : cases) {
        Write(c.text);
        const InputRecording::Loaded loaded = InputRecording::Load(path);
        EXPECT_FALSE(loaded.ok()) << c.what;
        // The reason may stand anywhere in the error. A load that wrongly succeeded with no error
        // text fails here too.
        EXPECT_NE(loaded.error.find(c.reason), std::string::npos) << c.what << ": " << loaded.error;
    }
    // A file that is absent must be told apart from the empty one in the table.
    std::remove(path.c_str());
    EXPECT_NE(InputRecording::Load(path).error.find("cannot read"), std::string::npos);
}

// Touches added with AddTouch are visible at once, but queued ones wait for EndFrame, so input
// arriving in mid-frame does not change what that frame sees.
TEST(InputQueue, QueuedInputArrivesWithTheNextFrame) {
    Input input;
    input.QueueTouch({TouchEvent::Phase::Down, {1, 2}, 0});
    input.QueueAcceleration({0, -4, 0});
    EXPECT_TRUE(input.touches().empty());
    // The value an Input starts with, still in place while the new one waits.
    EXPECT_EQ(input.acceleration(), (Vector3{0, -1, 0}));
    // Ends the current frame and brings in what was queued, in that order; clearing last would
    // lose the queued touch.
    input.EndFrame();
    ASSERT_EQ(input.touches().size(), 1u);
    EXPECT_EQ(input.acceleration(), (Vector3{0, -4, 0}));
    // A queued touch lasts for one frame, like any other.
    input.EndFrame();
    EXPECT_TRUE(input.touches().empty());
}

}  // namespace
