/*
 * Turns the input of each frame into a list of events, plays that list back into an Input, and
 * stores it as a text file. Capture appends events in frame order, and Feed relies on that order
 * because its cursor only moves forward. Save writes the version, seed, stop condition, start
 * state, events and end line; Load expects the same lines in the same order and refuses the file
 * at the first one that does not fit. A change to the format therefore has to be made in both.
 */
#include "platform/runtime/InputRecording.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <fstream>
#include <iomanip>
#include <iterator>
#include <sstream>

namespace {

// Limits the memory reserved up front, not the number of events: a count of 100000 reserves 65536
// and the vector grows for the rest.
constexpr long long MAX_RESERVED_EVENTS = 65536;

constexpr const char* MAGIC = "zintara-input";

// Nothing but spaces is left on the line: "12abc" is no number, nor "3 4" one value.
bool AtLineEnd(std::istringstream& s) {
    // Skipping white space runs into the end when nothing else is left. A carriage return is
    // skipped too, so lines with Windows endings pass.
    s >> std::ws;
    return s.eof();
}

// A seed as the command line takes it: digits only (a stream would take "-1" as the largest seed).
bool ReadSeed(std::istringstream& s, uint64_t& seed) {
    std::string digits;
    if (!(s >> digits) ||
        !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return false;
    // A number too large for 64 bits comes back as an error, so it is refused instead of wrapping
    // round.
    const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), seed);
    return ec == std::errc() && end == digits.data() + digits.size();
}

const char* KindName(InputRecording::Event::Kind k) {
    switch (k) {
        case InputRecording::Event::Kind::TouchDown:
            return "down";
        case InputRecording::Event::Kind::TouchUp:
            return "up";
        case InputRecording::Event::Kind::Acceleration:
            return "accel";
        case InputRecording::Event::Kind::Back:
            return "back";
        case InputRecording::Event::Kind::KeyDown:
            return "key";
    }
    return "?";
}

// The keys by their names in the file, in the order of the Key enumeration.
constexpr const char* KEY_NAMES[] = {"left", "right", "up", "down", "enter", "pause", "power", "picture"};
constexpr int KEY_COUNT = static_cast<int>(std::size(KEY_NAMES));
// Picture has to be the last key of the enumeration for this count to cover them all.
static_assert(KEY_COUNT == static_cast<int>(Key::Picture) + 1, "every key has its name in record files");

// The position in the table is the key's value: "down" stands at index 3, which is Key::Down. An
// unknown name leaves key untouched.
bool KeyFrom(const std::string& name, Key& key) {
    for (int i = 0; i < KEY_COUNT; ++i) {
        if (name == KEY_NAMES[i]) {
            key = static_cast<Key>(i);
            return true;
        }
    }
    return false;
}

bool KindFrom(const std::string& s, InputRecording::Event::Kind& k) {
    using K = InputRecording::Event::Kind;
    if (s == "down")
        k = K::TouchDown;
    else if (s == "up")
        k = K::TouchUp;
    else if (s == "accel")
        k = K::Acceleration;
    else if (s == "back")
        k = K::Back;
    else if (s == "key")
        k = K::KeyDown;
    else
        return false;
    return true;
}

}  // namespace

// Has to run once the frame's input is complete and before Input::EndFrame clears it, with frame
// numbers that never go down.
void InputRecording::Capture(const Input& input, int64_t frame) {
    for (const TouchEvent& t : input.touches()) {
        Event e;
        e.frame = frame;
        e.kind = t.phase == TouchEvent::Phase::Down ? Event::Kind::TouchDown : Event::Kind::TouchUp;
        // A touch uses only x and y of the value; the acceleration needs all three.
        e.value = Vector3{t.position.x, t.position.y, 0};
        e.finger = t.finger;
        events.push_back(e);
    }
    if (input.backKey()) events.push_back(Event{frame, Event::Kind::Back, {}, 0});
    // Keys are held as bits, so several pressed in one frame are recorded in enumeration order,
    // not in the order they were pressed.
    for (int i = 0; i < KEY_COUNT; ++i) {
        if (input.keyDown(static_cast<Key>(i)))
            events.push_back(Event{frame, Event::Kind::KeyDown, {}, 0, static_cast<Key>(i)});
    }
    // Only a change is recorded. That is enough for playback, since Input keeps its acceleration
    // from frame to frame until it is set again.
    if (!(input.acceleration() == lastAcceleration_)) {
        lastAcceleration_ = input.acceleration();
        events.push_back(Event{frame, Event::Kind::Acceleration, lastAcceleration_, 0});
    }
    // Moves on even when the frame had no events, so the end line also covers a quiet stretch
    // after the last one.
    frames = frame;
}

// The caller keeps the cursor between calls and starts it at 0. With events at frames 3, 3 and 7,
// feeding frame 3 delivers two and leaves the cursor at 2, frame 5 delivers none, and frame 7 the
// third. Events of frames that were passed over are skipped, not delivered late.
void InputRecording::Feed(Input& input, int64_t frame, size_t& cursor) const {
    while (cursor < events.size() && events[cursor].frame < frame) ++cursor;
    for (; cursor < events.size() && events[cursor].frame == frame; ++cursor) {
        const Event& e = events[cursor];
        switch (e.kind) {
            case Event::Kind::TouchDown:
            case Event::Kind::TouchUp:
                input.AddTouch(TouchEvent{
                    e.kind == Event::Kind::TouchDown ? TouchEvent::Phase::Down : TouchEvent::Phase::Up,
                    Vector2{e.value.x, e.value.y}, e.finger});
                break;
            case Event::Kind::Acceleration:
                input.SetAcceleration(e.value);
                break;
            case Event::Kind::Back:
                input.PressBack();
                break;
            case Event::Kind::KeyDown:
                input.PressKey(e.key);
                break;
        }
    }
}

// Returns an empty text on success, else the message to show. An existing file is overwritten.
std::string InputRecording::Save(const std::string& path) const {
    std::ofstream out(path, std::ios::trunc);
    if (!out) return "cannot write " + path;
    // Nine significant digits bring every float back exactly.
    out << std::setprecision(9);
    out << MAGIC << ' ' << VERSION << '\n';
    out << "seed " << seed << '\n';
    // An empty kind is written as "none", since Load reads words parted by spaces and would
    // otherwise take the value for the kind. The value gets 17 digits, enough to bring a double
    // back exactly.
    out << "stop " << (stopKind.empty() ? "none" : stopKind) << ' ' << std::setprecision(17) << stopValue
        << std::setprecision(9) << '\n';
    // The count tells Load how many of the following lines to take as they are, without looking
    // into them.
    out << "state " << startState.size() << '\n';
    for (const std::string& line : startState) out << line << '\n';
    out << "events " << events.size() << '\n';
    for (const Event& e : events) {
        out << e.frame << ' ' << KindName(e.kind);
        switch (e.kind) {
            case Event::Kind::TouchDown:
            case Event::Kind::TouchUp:
                out << ' ' << e.value.x << ' ' << e.value.y << ' ' << e.finger;
                break;
            case Event::Kind::Acceleration:
                out << ' ' << e.value.x << ' ' << e.value.y << ' ' << e.value.z;
                break;
            case Event::Kind::Back:
                break;
            case Event::Kind::KeyDown:
                out << ' ' << KEY_NAMES[static_cast<int>(e.key)];
                break;
        }
        out << '\n';
    }
    out << "end " << frames << '\n';
    // Buffered output may fail only when it is written out, for example on a full disk, so the
    // stream is flushed before the last check.
    out.flush();
    if (!out) return "cannot write " + path;
    return "";
}

// On failure the recording may be partly filled, so a caller has to look at error before using it.
InputRecording::Loaded InputRecording::Load(const std::string& path) {
    Loaded result;
    std::ifstream in(path);
    if (!in) {
        result.error = "cannot read the record file " + path;
        return result;
    }
    const auto refuse = [&](const std::string& why) {
        result.error = "the record file " + path + " " + why;
        return result;
    };
    std::string line, word;
    if (!std::getline(in, line)) return refuse("is empty");
    {
        std::istringstream head(line);
        int version = 0;
        if (!(head >> word) || word != MAGIC || !(head >> version))
            return refuse("is not a Zintara record file");
        if (version != VERSION)
            return refuse("is of version " + std::to_string(version) + "; this build reads version " +
                          std::to_string(VERSION));
    }
    InputRecording& r = result.recording;
    long long count = 0;
    {
        if (!std::getline(in, line)) return refuse("is truncated (no seed)");
        std::istringstream s(line);
        if (!(s >> word) || word != "seed" || !ReadSeed(s, r.seed) || !AtLineEnd(s))
            return refuse("has an unreadable seed line");
    }
    {
        if (!std::getline(in, line)) return refuse("is truncated (no stop condition)");
        std::istringstream s(line);
        std::string kind;
        if (!(s >> word) || word != "stop" || !(s >> kind >> r.stopValue) || !AtLineEnd(s))
            return refuse("has an unreadable stop line");
        if (kind != "none" && kind != "overs" && kind != "seconds")
            return refuse("has an unknown stop condition \"" + kind + "\"");
        r.stopKind = kind == "none" ? "" : kind;
    }
    // Lines read so far: version, seed and stop condition. It is kept so that a bad event can be
    // named by its line.
    size_t lineNumber = 3;
    {
        if (!std::getline(in, line)) return refuse("is truncated (no start state)");
        std::istringstream s(line);
        size_t states = 0;
        if (!(s >> word) || word != "state" || !(s >> states) || !AtLineEnd(s))
            return refuse("has an unreadable start state");
        for (size_t i = 0; i < states; ++i) {
            if (!std::getline(in, line)) return refuse("is truncated in its start state");
            r.startState.push_back(line);
        }
        lineNumber += states + 1;
    }
    {
        if (!std::getline(in, line)) return refuse("is truncated (no event count)");
        std::istringstream s(line);
        // The count is read as a signed number so that a negative one can be recognised and
        // refused.
        if (!(s >> word) || word != "events" || !(s >> count) || count < 0 || !AtLineEnd(s))
            return refuse("has an unreadable event count");
    }
    // The count comes from the file: trust it for the loop, which stops at the file's end, but not
    // for the memory it asks for up front.
    r.events.reserve(static_cast<size_t>(std::min<long long>(count, MAX_RESERVED_EVENTS)));
    // Starting from 0 also refuses negative frames. Equal frames are allowed, as one frame may
    // hold several events, but a step back is refused because Feed would pass over such an event.
    int64_t lastFrame = 0;
    for (long long i = 0; i < count; ++i) {
        if (!std::getline(in, line)) return refuse("is truncated after " + std::to_string(i) + " events");
        std::istringstream s(line);
        Event e;
        std::string kind;
        if (!(s >> e.frame >> kind) || !KindFrom(kind, e.kind) || e.frame < lastFrame)
            return refuse("has an unreadable event on line " + std::to_string(lineNumber + i + 2));
        bool fields = true;
        switch (e.kind) {
            case Event::Kind::TouchDown:
            case Event::Kind::TouchUp:
                fields = static_cast<bool>(s >> e.value.x >> e.value.y >> e.finger);
                break;
            case Event::Kind::Acceleration:
                fields = static_cast<bool>(s >> e.value.x >> e.value.y >> e.value.z);
                break;
            case Event::Kind::Back:
                break;
            // The name has to be one of KEY_NAMES; an unknown key refuses the whole file rather
            // than dropping the event.
            case Event::Kind::KeyDown: {
                std::string name;
                fields = static_cast<bool>(s >> name) && KeyFrom(name, e.key);
                break;
            }
        }
        // Catches both too few fields and anything left over, such as a number after "back".
        if (!fields || !AtLineEnd(s))
            return refuse("has an unreadable event on line " + std::to_string(lineNumber + i + 2));
        lastFrame = e.frame;
        r.events.push_back(e);
    }
    if (!std::getline(in, line)) return refuse("is truncated (no end line)");
    std::istringstream s(line);
    // The recording cannot end before its last event; ending on the same frame or later is
    // accepted.
    if (!(s >> word) || word != "end" || !(s >> r.frames) || r.frames < lastFrame || !AtLineEnd(s))
        return refuse("has an unreadable end line");
    return result;
}
