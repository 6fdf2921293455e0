#include "platform/runtime/InputRecording.h"

#include "platform/runtime/Sha256.h"

#include <zlib.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iomanip>
#include <iterator>
#include <sstream>
#include <string_view>
#include <vector>

namespace {

constexpr long long MAX_RESERVED_EVENTS = 65536;
// Far beyond any recorded run, small enough that a hostile file cannot exhaust memory or time.
constexpr size_t MAX_LINE_BYTES = 1 << 20;
constexpr size_t MAX_FILE_BYTES = size_t{1} << 30;
constexpr long long MAX_STATE_LINES = 100000;
// Touches are window pixels, the acceleration in g; a finger is one of a few at once.
constexpr float MAX_TOUCH = 1e6f;
constexpr float MAX_ACCELERATION = 100.0f;
constexpr int MAX_FINGER = 63;

bool Within(float v, float most) {
    return std::isfinite(v) && std::fabs(v) <= most;
}

// Lines of a stream, each at most MAX_LINE_BYTES and all of them at most MAX_FILE_BYTES.
class LineReader {
public:
    explicit LineReader(std::istream& in) : in_(in) { buffer_.resize(MAX_LINE_BYTES + 1); }
    // False at the end of the stream or at a line or file over its bound (see tooLong, tooLarge).
    bool Next(std::string& line) {
        if (tooLong_ || tooLarge_) return false;
        in_.getline(buffer_.data(), static_cast<std::streamsize>(buffer_.size()));
        const std::streamsize got = in_.gcount();
        if (in_.fail() && !in_.eof() && got >= static_cast<std::streamsize>(buffer_.size()) - 1) {
            tooLong_ = true;
            ++number_;
            return false;
        }
        if (got == 0 && in_.eof()) return false;
        total_ += static_cast<size_t>(got);
        if (total_ > MAX_FILE_BYTES) {
            tooLarge_ = true;
            return false;
        }
        ++number_;
        // gcount counts the line break that getline took but did not store (none at the end).
        const size_t length = static_cast<size_t>(in_.eof() ? got : got - 1);
        line.assign(buffer_.data(), length);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (in_.eof()) in_.clear(std::ios::eofbit);
        return true;
    }
    // Why Next failed: a line or the file too long, else the stream ended (what that means).
    std::string Problem(const std::string& ended) const {
        if (tooLong_)
            return "has a line longer than " + std::to_string(MAX_LINE_BYTES) + " bytes (line " +
                   std::to_string(number_) + ")";
        if (tooLarge_) return "is larger than " + std::to_string(MAX_FILE_BYTES >> 20) + " MiB";
        return ended;
    }
    size_t number() const { return number_; }

private:
    std::istream& in_;
    std::vector<char> buffer_;
    size_t total_ = 0;
    size_t number_ = 0;
    bool tooLong_ = false;
    bool tooLarge_ = false;
};
// A year.
constexpr float MAX_AWAY_SECONDS = 3.2e7f;

constexpr const char* MAGIC = "zintara-input";
constexpr std::string_view DIGEST_WORD = "digest ";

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
        case InputRecording::Event::Kind::Away:
            return "away";
        case InputRecording::Event::Kind::Pause:
            return "pause";
    }
    return "?";
}

// The keys by their names in the file, in the order of the Key enumeration.
constexpr const char* KEY_NAMES[] = {"left",  "right", "up",      "down", "enter",
                                     "pause", "power", "picture", "clip"};
constexpr int KEY_COUNT = static_cast<int>(std::size(KEY_NAMES));
static_assert(KEY_COUNT == static_cast<int>(Key::Clip) + 1, "every key has its name in record files");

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
    else if (s == "away")
        k = K::Away;
    else if (s == "pause")
        k = K::Pause;
    else
        return false;
    return true;
}

// A compressed file, and what it holds, are at most this.
constexpr size_t MAX_PACKED_BYTES = size_t{64} << 20;

// zlib's header: deflate with a 32 KB window, its two bytes a multiple of 31. No text record starts so.
bool IsZlib(char first, char second) {
    const auto a = static_cast<unsigned char>(first);
    const auto b = static_cast<unsigned char>(second);
    return a == 0x78 && (a * 256 + b) % 31 == 0;
}

// Inflated in pieces, refused once it passes the size a record file may have.
bool Inflate(const std::string& in, std::string& out) {
    z_stream z{};
    if (inflateInit(&z) != Z_OK) return false;
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(in.data()));
    z.avail_in = static_cast<uInt>(in.size());
    char piece[65536];
    int status = Z_OK;
    while (status == Z_OK) {
        z.next_out = reinterpret_cast<Bytef*>(piece);
        z.avail_out = sizeof piece;
        status = inflate(&z, Z_NO_FLUSH);
        if (status != Z_OK && status != Z_STREAM_END) break;
        out.append(piece, sizeof piece - z.avail_out);
        if (out.size() > MAX_PACKED_BYTES) status = Z_BUF_ERROR;
        if (status == Z_OK && z.avail_in == 0 && z.avail_out != 0) status = Z_DATA_ERROR;
    }
    inflateEnd(&z);
    return status == Z_STREAM_END;
}

}  // namespace

std::string InputRecording::Compress(const std::string& text) {
    uLongf size = compressBound(text.size());
    std::string out(size, '\0');
    if (compress2(reinterpret_cast<Bytef*>(out.data()), &size, reinterpret_cast<const Bytef*>(text.data()),
                  text.size(), Z_BEST_COMPRESSION) != Z_OK)
        return {};
    out.resize(size);
    return out;
}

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

void InputRecording::Away(int64_t frame, double seconds) {
    events.push_back(Event{frame, Event::Kind::Away, {static_cast<float>(seconds), 0, 0}, 0});
}

void InputRecording::Pause(int64_t frame, bool paused) {
    events.push_back(Event{frame, Event::Kind::Pause, {paused ? 1.0f : 0.0f, 0, 0}, 0});
}

void InputRecording::Feed(Input& input, int64_t frame, size_t& cursor,
                          const std::function<void(const Event&)>& other) const {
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
            case Event::Kind::Away:
            case Event::Kind::Pause:
                if (other) other(e);
                break;
        }
    }
}

std::string InputRecording::Save(const std::string& path) const {
    const std::string text = Text();
    std::ofstream file(path, std::ios::trunc | std::ios::binary);
    if (!file) return "cannot write " + path;
    file << text;
    file.flush();
    if (!file) return "cannot write " + path;
    return "";
}

std::string InputRecording::Text() const {
    std::ostringstream out;
    // Nine significant digits bring every float back exactly.
    out << std::setprecision(9);
    out << MAGIC << ' ' << VERSION << '\n';
    out << "seed " << seed << '\n';
    out << "stop " << (stopKind.empty() ? "none" : stopKind) << ' ' << std::setprecision(17) << stopValue
        << std::setprecision(9) << '\n';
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
            case Event::Kind::Away:
            case Event::Kind::Pause:
                out << ' ' << e.value.x;
                break;
        }
        out << '\n';
    }
    out << "end " << frames << '\n';
    // A result is one line: a line break in it would be read as the digest's.
    std::string oneLine = result;
    std::replace(oneLine.begin(), oneLine.end(), '\n', ' ');
    out << "result " << oneLine << '\n';
    const std::string body = out.str();
    return body + std::string(DIGEST_WORD) + Sha256::Of(body) + "\n";
}

InputRecording::Loaded InputRecording::Load(const std::string& path) {
    Loaded result;
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        result.error = "cannot read the record file " + path;
        return result;
    }
    const auto refuse = [&](const std::string& why) {
        result.error = "the record file " + path + " " + why;
        return result;
    };
    // A kept run is compressed: it is read whole, within bounds, and its text read as a file's.
    std::istringstream inflated;
    std::istream* source = &in;
    char head[2] = {};
    in.read(head, 2);
    const bool compressed = in.gcount() == 2 && IsZlib(head[0], head[1]);
    in.clear();
    in.seekg(0);
    if (!in) {
        result.error = "cannot read the record file " + path;
        return result;
    }
    if (compressed) {
        std::string packed(MAX_PACKED_BYTES + 1, '\0');
        in.read(packed.data(), static_cast<std::streamsize>(packed.size()));
        packed.resize(static_cast<size_t>(in.gcount()));
        std::string text;
        if (packed.size() > MAX_PACKED_BYTES || !Inflate(packed, text))
            return refuse("is compressed but cannot be read, or is larger than " +
                          std::to_string(MAX_PACKED_BYTES >> 20) + " MiB when read");
        inflated.str(std::move(text));
        source = &inflated;
    }
    // Every line is read with a bound on its length and on the file's size, so that a file that is
    // no record (a device, a huge file without line breaks) is refused at once, not read to its end.
    LineReader reader(*source);
    // Every line read goes into the digest of the file's bytes, until the digest's own line.
    Sha256 digest;
    struct Lines {
        LineReader& reader;
        Sha256& digest;
        bool Next(std::string& line) {
            if (!reader.Next(line)) return false;
            digest.Add(line);
            digest.Add("\n");
            return true;
        }
        std::string Problem(const std::string& ended) const { return reader.Problem(ended); }
        size_t number() const { return reader.number(); }
    } lines{reader, digest};
    std::string line, word;
    int fileVersion = 0;
    if (!lines.Next(line)) return refuse(lines.Problem("is empty"));
    {
        std::istringstream head(line);
        int version = 0;
        if (!(head >> word) || word != MAGIC || !(head >> version))
            return refuse("is not a Zintara record file");
        if (version < OLDEST_VERSION || version > VERSION)
            return refuse("is of version " + std::to_string(version) + "; this build reads versions " +
                          std::to_string(OLDEST_VERSION) + " to " + std::to_string(VERSION));
        if (!AtLineEnd(head)) return refuse("has something after its header on line 1");
        fileVersion = version;
    }
    InputRecording& r = result.recording;
    long long count = 0;
    {
        if (!lines.Next(line)) return refuse(lines.Problem("is truncated (no seed)"));
        std::istringstream s(line);
        if (!(s >> word) || word != "seed" || !ReadSeed(s, r.seed) || !AtLineEnd(s))
            return refuse("has an unreadable seed line");
    }
    {
        if (!lines.Next(line)) return refuse(lines.Problem("is truncated (no stop condition)"));
        std::istringstream s(line);
        std::string kind;
        if (!(s >> word) || word != "stop" || !(s >> kind >> r.stopValue) || !AtLineEnd(s))
            return refuse("has an unreadable stop line");
        if (kind != "none" && kind != "overs" && kind != "seconds")
            return refuse("has an unknown stop condition \"" + kind + "\"");
        r.stopKind = kind == "none" ? "" : kind;
    }
    {
        if (!lines.Next(line)) return refuse(lines.Problem("is truncated (no start state)"));
        std::istringstream s(line);
        long long states = 0;
        if (!(s >> word) || word != "state" || !(s >> states) || states < 0 || !AtLineEnd(s))
            return refuse("has an unreadable start state");
        if (states > MAX_STATE_LINES)
            return refuse("has more start-state lines than a save holds (" + std::to_string(states) + ")");
        for (long long i = 0; i < states; ++i) {
            if (!lines.Next(line)) return refuse(lines.Problem("is truncated in its start state"));
            r.startState.push_back(line);
        }
    }
    {
        if (!lines.Next(line)) return refuse(lines.Problem("is truncated (no event count)"));
        std::istringstream s(line);
        if (!(s >> word) || word != "events" || !(s >> count) || count < 0 || !AtLineEnd(s))
            return refuse("has an unreadable event count");
    }
    // The count comes from the file: trust it for the loop, which stops at the file's end, but not
    // for the memory it asks for up front.
    r.events.reserve(static_cast<size_t>(std::min<long long>(count, MAX_RESERVED_EVENTS)));
    int64_t lastFrame = 0;
    for (long long i = 0; i < count; ++i) {
        if (!lines.Next(line))
            return refuse(lines.Problem("is truncated after " + std::to_string(i) + " events"));
        std::istringstream s(line);
        Event e;
        std::string kind;
        const std::string unreadable = "has an unreadable event on line " + std::to_string(lines.number());
        if (!(s >> e.frame >> kind) || !KindFrom(kind, e.kind) || e.frame < lastFrame)
            return refuse(unreadable);
        bool fields = true;
        switch (e.kind) {
            case Event::Kind::TouchDown:
            case Event::Kind::TouchUp:
                fields = static_cast<bool>(s >> e.value.x >> e.value.y >> e.finger) &&
                         Within(e.value.x, MAX_TOUCH) && Within(e.value.y, MAX_TOUCH) && e.finger >= 0 &&
                         e.finger <= MAX_FINGER;
                break;
            case Event::Kind::Acceleration:
                fields = static_cast<bool>(s >> e.value.x >> e.value.y >> e.value.z) &&
                         Within(e.value.x, MAX_ACCELERATION) && Within(e.value.y, MAX_ACCELERATION) &&
                         Within(e.value.z, MAX_ACCELERATION);
                break;
            case Event::Kind::Back:
                break;
            case Event::Kind::KeyDown: {
                std::string name;
                fields = static_cast<bool>(s >> name) && KeyFrom(name, e.key);
                break;
            }
            case Event::Kind::Away:
                // A file asks for no more time away than a run may last.
                fields = static_cast<bool>(s >> e.value.x) && std::isfinite(e.value.x) && e.value.x >= 0 &&
                         e.value.x <= MAX_AWAY_SECONDS;
                break;
            case Event::Kind::Pause:
                fields = static_cast<bool>(s >> e.value.x) && (e.value.x == 0 || e.value.x == 1);
                break;
        }
        if (!fields || !AtLineEnd(s)) return refuse(unreadable);
        lastFrame = e.frame;
        r.events.push_back(e);
    }
    if (!lines.Next(line)) return refuse(lines.Problem("is truncated (no end line)"));
    std::istringstream s(line);
    if (!(s >> word) || word != "end" || !(s >> r.frames) || r.frames < lastFrame || !AtLineEnd(s))
        return refuse("has an unreadable end line");
    if (fileVersion >= 3) {
        if (!lines.Next(line) || line.rfind("result ", 0) != 0)
            return refuse(lines.Problem("is truncated (no result)"));
        r.result = line.substr(7);
        const std::string expected = digest.Hex();
        if (!reader.Next(line) || line.rfind(DIGEST_WORD, 0) != 0)
            return refuse(lines.Problem("is truncated (no digest)"));
        r.sealed = line.substr(DIGEST_WORD.size()) == expected;
    }
    // Only empty lines may follow: anything more is not what this build wrote (nor covered by the
    // digest).
    while (reader.Next(line)) {
        std::istringstream rest(line);
        if (!AtLineEnd(rest))
            return refuse("has something after its end line" +
                          std::string(fileVersion >= 3 ? " and its digest" : "") + " (line " +
                          std::to_string(lines.number()) + ")");
    }
    if (const std::string why = lines.Problem(""); !why.empty()) return refuse(why);
    return result;
}
