#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/runtime/Input.h"

// A run's input, frame by frame, with what is needed to play it again: the seed and the stop
// condition. Saved as a versioned text file whose last line marks it complete; from version 3 the
// file also holds what the run came to (its result) and ends with a digest of every byte above it,
// so that a file changed afterwards is known.
class InputRecording {
public:
    static constexpr int VERSION = 3;
    // The oldest version still read (it has no result and no digest).
    static constexpr int OLDEST_VERSION = 2;
    // The line of the file that holds the first start-state line (after the header, seed, stop and
    // state count).
    static constexpr size_t FIRST_STATE_LINE = 5;

    struct Event {
        // Away: real time that passed while the window was hidden and the scene did not step (value.x
        // seconds), which the local clock counts. Pause: the application went to the background
        // (value.x 1) or came back (0) before the frame.
        enum class Kind { TouchDown, TouchUp, Acceleration, Back, KeyDown, Away, Pause };
        int64_t frame = 0;  // the scene's frame count of the frame that saw it
        Kind kind = Kind::TouchDown;
        Vector3 value{};  // touch position (x, y) or the acceleration
        int finger = 0;
        Key key = Key::Enter;  // the key of a KeyDown
    };

    uint64_t seed = 0;
    // "overs", "seconds" or empty (the run's own default), with its value.
    std::string stopKind;
    double stopValue = 0;
    // What the run started from besides the seed (the save's values), one line of text each; the
    // recording keeps them as they are.
    std::vector<std::string> startState;
    std::vector<Event> events;
    // Frames the recorded run lasted.
    int64_t frames = 0;
    // What the run came to, one line of text the recording keeps as it is; empty when unknown.
    std::string result;
    // Set by Load: the file has a digest and it matches the file's bytes.
    bool sealed = false;

    // Appends what the input holds for this frame (touches, the back key, keys pressed, an accelerometer
    // change).
    void Capture(const Input& input, int64_t frame);
    // Adds to the input every event of this frame, moving cursor past them; events are in frame order.
    // Events that are not input (Away, Pause) go to `other`, in order.
    void Feed(Input& input, int64_t frame, size_t& cursor,
              const std::function<void(const Event&)>& other = nullptr) const;
    // Real time passed away before this frame; the application paused or resumed before it.
    void Away(int64_t frame, double seconds);
    void Pause(int64_t frame, bool paused);

    // "" when written, else the reason.
    std::string Save(const std::string& path) const;
    // The file's text, as Save writes it.
    std::string Text() const;
    // A file's text compressed as Load reads it (empty on failure).
    static std::string Compress(const std::string& text);
    struct Loaded;
    // Refuses an unreadable, truncated or other-version file with a reason. A file compressed with
    // zlib (a kept run) is read as its text.
    static Loaded Load(const std::string& path);

private:
    Vector3 lastAcceleration_{0, -1, 0};
};

struct InputRecording::Loaded {
    InputRecording recording;
    std::string error;
    bool ok() const { return error.empty(); }
};
