/*
 * Reads the program's arguments into Options and writes the help from the same table, so a flag
 * added to Flags is both understood and listed. ParseCommandLine looks up each argument, finds its
 * value and runs the flag's apply, which checks the value and stores it. It stops at the first
 * error. Once every argument is read, Combinations judges the flags against one another. Errors
 * travel as text, with an empty string for success. ApplyOption uses the same table for a single
 * option but leaves out the checks on combinations.
 */
#include "app/CommandLine.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <functional>

#ifndef ZINTARA_VERSION
// Used when the build defines no version. It must be a string literal, as VersionText joins it to
// other text.
#define ZINTARA_VERSION "unknown"
#endif

namespace {

// The whole text must be the number: "12abc", a leading space or a plus sign is refused, and so is
// a value too large for T. On "12abc" out has already been set to 12, so callers parse into a
// local and copy it only after their checks.
template <class T>
bool ParseNumber(const std::string& text, T& out) {
    if (text.empty()) return false;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end;
}

// The headings of --help, in the order they are printed.
enum class Group { Play, Window, Runs, Save, Info };
// UsageText walks this list, so the flags of a group without an entry here would be missing from
// the help.
constexpr struct {
    Group group;
    const char* title;
} GROUPS[] = {{Group::Play, "Playing"},
              {Group::Window, "Window"},
              {Group::Runs, "Runs without a player (tests, demos, recordings)"},
              {Group::Save, "Save"},
              {Group::Info, "Information"}};

// One entry of the table. Whether value is nullptr decides if the parser takes an argument for the
// flag; its text is shown in the help and in the error for a value left out. For a flag without a
// value, the parser calls apply with an empty string.
struct Flag {
    const char* name;
    const char* value;  // nullptr for a flag without a value
    Group group;
    const char* help;
    std::function<std::string(Options&, const std::string&)> apply;  // "" or the reason it failed
};

// Reads a time for the flag named, from 0 to most, both included. The test for a finite number is
// needed because "nan" parses as a number and compares false with both bounds. out is set only on
// success, so an empty one means that no valid time was given.
std::string Seconds(const char* flag, const std::string& text, double most, std::optional<double>& out) {
    double s = 0;
    if (!ParseNumber(text, s) || !std::isfinite(s) || s < 0 || s > most) {
        char range[64];
        std::snprintf(range, sizeof range, "%g", most);
        return std::string(flag) + " needs a number of seconds from 0 to " + range + ", not \"" + text + "\"";
    }
    out = s;
    return "";
}

// "540x960" splits at the first x; "540x960x2" fails because "960x2" is no number. The test for a
// missing x must come first: npos + 1 wraps to 0, so "540" would otherwise be read as 540x540.
// Width and height are stored together or not at all.
std::string WindowSize(Options& o, const std::string& text) {
    const size_t x = text.find('x');
    int w = 0;
    int h = 0;
    if (x == std::string::npos || !ParseNumber(text.substr(0, x), w) || !ParseNumber(text.substr(x + 1), h) ||
        w < MIN_WINDOW_SIDE || h < MIN_WINDOW_SIDE || w > MAX_WINDOW_SIDE || h > MAX_WINDOW_SIDE) {
        return "--window needs WIDTHxHEIGHT in pixels, each from " + std::to_string(MIN_WINDOW_SIDE) +
               " to " + std::to_string(MAX_WINDOW_SIDE) + " (e.g. 540x960), not \"" + text + "\"";
    }
    o.windowWidth = w;
    o.windowHeight = h;
    return "";
}

// Returns the empty string that means success, so the entry of a plain switch is a single call.
std::string Set(bool& flag) {
    flag = true;
    return "";
}

// Built on the first call and never changed after, so pointers to its entries stay valid while the
// program runs. Within a group, the help follows the order of this table.
const std::vector<Flag>& Flags() {
    static const std::vector<Flag> flags = {
        {"--seed", "N", Group::Play, "seed the random generator (default: from the clock)",
         [](Options& o, const std::string& v) {
             // An unsigned type makes the parser refuse a minus sign, so "-1" is an error and not
             // a huge seed.
             uint64_t n = 0;
             if (!ParseNumber(v, n)) return "--seed needs a whole number, not \"" + v + "\"";
             o.seed = n;
             // The lambda's return type is deduced, so each of its returns must have the same
             // type; a bare "" would not compile beside the std::string above. The other entries
             // end this way for the same reason.
             return std::string();
         }},
        {"--clock", "TIME", Group::Play,
         "start the local clock at TIME (e.g. 2026-12-22T10:59:30), running in real time even while the "
         "window is hidden (frame by frame headless)",
         [](Options& o, const std::string& v) {
             // A text that cannot be read leaves the clock empty, which is what the next line
             // tests.
             o.clock = LocalTime::Parse(v);
             if (!o.clock) return "--clock needs a local time like 2026-12-22T10:59:30, not \"" + v + "\"";
             return std::string();
         }},
        {"--mute", nullptr, Group::Play, "open no audio device",
         [](Options& o, const std::string&) { return Set(o.mute); }},
        {"--no-adverts", nullptr, Group::Play,
         "show no adverts: no video is ever ready, every video button is dim",
         [](Options& o, const std::string&) { return Set(o.noAdverts); }},
        {"--tutorial", nullptr, Group::Play,
         "start the guided tutorial at once (as its reset in the settings)",
         [](Options& o, const std::string&) { return Set(o.tutorial); }},
        {"--autoplay", nullptr, Group::Play,
         "let the built-in player play (an attract mode in a window); without --data-dir, in a throwaway "
         "save",
         [](Options& o, const std::string&) { return Set(o.autoplay); }},
        {"--autoplay-skill", "X", Group::Play, "how well the built-in player plays, 0 to 1 (default 0.8)",
         [](Options& o, const std::string& v) {
             float x = 0;
             if (!ParseNumber(v, x) || !std::isfinite(x) || x < 0 || x > 1)
                 return "--autoplay-skill needs a number from 0 to 1, not \"" + v + "\"";
             o.autoplaySkill = x;
             return std::string();
         }},
        {"--fullscreen", nullptr, Group::Window, "start full screen",
         [](Options& o, const std::string&) { return Set(o.fullscreen); }},
        {"--window", "WxH", Group::Window, "open a window of W by H pixels (default 540x960)", WindowSize},
        {"--screenshot", "FILE", Group::Window,
         "save a PNG of the frame shown at the time given by --at, then exit: what a window of --window's "
         "size shows (drawn offscreen without a display)",
         [](Options& o, const std::string& v) {
             // "--screenshot=" arrives here with an empty value. Combinations takes an empty name
             // to mean that no screenshot was asked for, so it has to be refused here. The other
             // flags that name a file or folder do the same.
             if (v.empty()) return std::string("--screenshot needs a file name");
             o.screenshot = v;
             return std::string();
         }},
        {"--at", "S", Group::Window, "game time of the --screenshot frame, in seconds",
         [](Options& o, const std::string& v) {
             return Seconds("--at", v, MAX_SCREENSHOT_AT, o.screenshotAt);
         }},
        {"--headless", nullptr, Group::Runs, "run without a window or sound, as fast as the machine allows",
         [](Options& o, const std::string&) { return Set(o.headless); }},
        {"--seconds", "S", Group::Runs, "stop after S seconds of game time",
         [](Options& o, const std::string& v) {
             return Seconds("--seconds", v, MAX_GAME_SECONDS, o.seconds);
         }},
        {"--overs", "N", Group::Runs, "stop after N overs (headless, with --autoplay: nobody else plays)",
         [](Options& o, const std::string& v) {
             int n = 0;
             // Zero is refused too, so a count that is set always asks for at least one over.
             if (!ParseNumber(v, n) || n < 1 || n > MAX_OVERS)
                 return "--overs needs a whole number from 1 to " + std::to_string(MAX_OVERS) + ", not \"" +
                        v + "\"";
             o.overs = n;
             return std::string();
         }},
        {"--record", "FILE", Group::Runs, "write the seed and every input to FILE",
         [](Options& o, const std::string& v) {
             if (v.empty()) return std::string("--record needs a file name");
             o.record = v;
             return std::string();
         }},
        {"--replay", "FILE", Group::Runs,
         "play back a recorded run, headless, from the file alone: no save is read or written (no other "
         "flag but --data-dir, a new folder to keep what the replay writes, or --screenshot and --at)",
         [](Options& o, const std::string& v) {
             if (v.empty()) return std::string("--replay needs a file name");
             o.replay = v;
             return std::string();
         }},
        {"--verify", "FILE", Group::Runs,
         "replay a run file headless and print its score, streak and over log digest; exit 0 when the "
         "file is as recorded, 1 when it was altered (no save is read or written)",
         [](Options& o, const std::string& v) {
             if (v.empty()) return std::string("--verify needs a file name");
             o.verify = v;
             return std::string();
         }},
        {"--clip", "FILE", Group::Runs,
         "make a clip of a run file (with --out), headless: its last six or perfect runs, else its last "
         "over, as an animated WebP at 30 frames a second",
         [](Options& o, const std::string& v) {
             if (v.empty()) return std::string("--clip needs a file name");
             o.clip = v;
             return std::string();
         }},
        {"--out", "FILE", Group::Runs, "the clip's file (.webp)",
         [](Options& o, const std::string& v) {
             if (v.empty()) return std::string("--out needs a file name");
             o.clipOut = v;
             return std::string();
         }},
        {"--from", "S", Group::Runs, "the clip starts at S seconds of the run's game time (with --to)",
         [](Options& o, const std::string& v) { return Seconds("--from", v, MAX_GAME_SECONDS, o.clipFrom); }},
        {"--to", "S", Group::Runs, "the clip ends at S seconds of the run's game time (with --from)",
         [](Options& o, const std::string& v) { return Seconds("--to", v, MAX_GAME_SECONDS, o.clipTo); }},
        {"--small", nullptr, Group::Runs, "make the clip half the size each way (270x480)",
         [](Options& o, const std::string&) { return Set(o.clipSmall); }},
        {"--progress", nullptr, Group::Runs, "print \"progress K N\" as each of the clip's N frames is made",
         [](Options& o, const std::string&) { return Set(o.clipProgress); }},
        {"--data-dir", "DIR", Group::Save,
         "keep the save in DIR (default: $XDG_DATA_HOME/zintara or ~/.local/share/zintara)",
         [](Options& o, const std::string& v) {
             if (v.empty()) return std::string("--data-dir needs a folder");
             o.dataDir = v;
             return std::string();
         }},
        {"--dump-store", nullptr, Group::Save,
         "print the save as one JSON object and exit (with --data-dir only)",
         [](Options& o, const std::string&) { return Set(o.dumpStore); }},
        {"--help", nullptr, Group::Info, "print this help and exit",
         [](Options& o, const std::string&) { return Set(o.help); }},
        {"--version", nullptr, Group::Info, "print the version and exit",
         [](Options& o, const std::string&) { return Set(o.version); }},
    };
    return flags;
}

// Names must match in full, dashes included and without "=value"; a shortened name is not found.
// The result points into the table and is nullptr for an unknown name.
const Flag* FindFlag(const std::string& name) {
    for (const Flag& f : Flags()) {
        if (name == f.name) return &f;
    }
    return nullptr;
}

// Flags that cannot work together: "" or the reason.
std::string Combinations(const Options& o, const std::vector<std::string>& given) {
    // Looks in the flags as typed, because Options can't always tell: "--autoplay-skill 0.8"
    // leaves the same value as the default. The names in given come from the table, so a value
    // joined with "=" is not part of them.
    const auto has = [&](const char* name) {
        for (const std::string& g : given) {
            if (g == name) return true;
        }
        return false;
    };
    if (o.screenshotAt && o.screenshot.empty()) return "--at goes with --screenshot";
    // The save is printed and nothing runs: only the folder it is in may be given.
    if (o.dumpStore) {
        // Goes through the flags in the order typed, so the message names the first one that
        // doesn't fit.
        for (const std::string& other : given) {
            if (other != "--dump-store" && other != "--data-dir")
                return "--dump-store prints the save and exits; " + other + " cannot be used with it";
        }
    }
    // These are refused here whenever there is no --clip, which is why the list of flags barred
    // from --replay and --verify further down can do without them.
    for (const char* clipOnly : {"--out", "--from", "--to", "--small", "--progress"}) {
        if (has(clipOnly) && o.clip.empty()) return std::string(clipOnly) + " goes with --clip";
    }
    if (!o.clip.empty() && o.clipOut.empty()) return "--clip needs --out FILE for the clip";
    // MakeClip takes a lone end for none and would search for a moment, so half a stretch is
    // refused here instead of being dropped without a word.
    if (o.clipFrom.has_value() != o.clipTo.has_value()) return "--from and --to go together";
    for (const char* playing : {"--replay", "--verify", "--clip"}) {
        // Only a flag that was given has its companions checked. With both --replay and --verify,
        // the message starts with --replay, the first in the outer list.
        if (!has(playing)) continue;
        // The record file holds its own seed, stop, clock and start, tutorial included.
        for (const char* other : {"--record", "--seed", "--seconds", "--overs", "--autoplay",
                                  "--autoplay-skill", "--screenshot", "--fullscreen", "--window",
                                  "--tutorial", "--clock", "--replay", "--verify", "--clip", "--headless"}) {
            // A replay can be drawn: its frame at --at.
            if (std::string(playing) == "--replay" && std::string(other) == "--screenshot") continue;
            // The inner list holds the three playing flags too, so that they exclude one another;
            // each must then be passed over when it meets itself.
            if (std::string(other) != playing && has(other))
                return std::string(playing) + " plays the recorded run as it was; " + other +
                       " cannot be used with it";
        }
    }
    // Headless, nobody taps: without the built-in player no over ends and the run would wait for
    // its overs until it is stopped as stuck.
    if (o.headless && o.overs && !o.autoplay)
        return "--overs needs --autoplay in a --headless run (nobody else plays; use --seconds to stop by "
               "time)";
    if (o.headless) {
        // A --headless beside --replay, --verify or --clip has been refused above, so this is
        // about ordinary headless runs. Only --screenshot gets the added hint, since it can do
        // without a display by itself.
        for (const char* other : {"--screenshot", "--fullscreen", "--window"}) {
            if (has(other))
                return std::string(other) + " needs the window and cannot be used with --headless" +
                       (std::string(other) == "--screenshot"
                            ? " (without a display it draws offscreen by itself)"
                            : "");
        }
    }
    // WindowSize sets both sides or neither, so the width alone tells whether --window was given.
    if (o.fullscreen && o.windowWidth) return "--fullscreen and --window cannot be used together";
    if (!o.screenshot.empty() && o.fullscreen)
        return "--screenshot draws at the window's size; drop --fullscreen";
    return "";
}

}  // namespace

// Sets one option by its name, dashes included. The flag's own checks on the value apply, but a
// value given to a flag that takes none is ignored, and flags that exclude one another are not
// noticed.
std::string ApplyOption(Options& options, const std::string& name, const std::string& value) {
    const Flag* flag = FindFlag(name);
    if (flag == nullptr) return "unknown option \"" + name + "\"";
    return flag->apply(options, value);
}

// args must not hold the program's own name, as every entry is looked up as a flag or taken as a
// value. A flag given twice keeps its last value. After an error the options hold whatever was
// applied before it, so error has to be looked at first.
ParsedCommandLine ParseCommandLine(const std::vector<std::string>& args) {
    ParsedCommandLine parsed;
    std::vector<std::string> given;
    for (size_t i = 0; i < args.size(); ++i) {
        std::string name = args[i];
        std::string value;
        bool inlineValue = false;
        // Splits at the first "=", so "--out=a=b.webp" gives the value "a=b.webp". Only names that
        // begin with two dashes are split.
        if (const size_t eq = name.find('='); name.rfind("--", 0) == 0 && eq != std::string::npos) {
            value = name.substr(eq + 1);
            name = name.substr(0, eq);
            inlineValue = true;
        }
        const Flag* flag = FindFlag(name);
        if (flag == nullptr) {
            parsed.error = "unknown option \"" + args[i] + "\"";
            return parsed;
        }
        if (flag->value != nullptr && !inlineValue) {
            // The next argument is taken as it stands, even if it begins with a dash: "--at -1"
            // reaches Seconds, which refuses it with its range.
            if (i + 1 >= args.size()) {
                parsed.error = std::string(flag->name) + " needs a value (" + flag->value + ")";
                return parsed;
            }
            value = args[++i];
        } else if (flag->value == nullptr && inlineValue) {
            // "--mute=no" is refused, as the flag would otherwise be switched on in spite of its
            // value.
            parsed.error = std::string(flag->name) + " takes no value";
            return parsed;
        }
        parsed.error = flag->apply(parsed.options, value);
        if (!parsed.ok()) return parsed;
        // The name from the table goes in, and only after apply succeeded; Combinations compares
        // against these names.
        given.push_back(flag->name);
    }
    // Waits until all arguments are read, since a flag may come before the one it needs: "--at 5
    // --screenshot a.png" is as good as the other way round.
    parsed.error = Combinations(parsed.options, given);
    return parsed;
}

// Goes through the whole table once for each heading, so entries of one group need not stand
// together in it.
std::string UsageText() {
    std::string text = "usage: zintara [options]\n";
    for (const auto& g : GROUPS) {
        text += std::string("\n") + g.title + ":\n";
        for (const Flag& f : Flags()) {
            if (f.group != g.group) continue;
            std::string left =
                std::string("  ") + f.name + (f.value != nullptr ? std::string(" ") + f.value : "");
            // "  --seed N" has 10 characters and gets 14 spaces, so the help texts line up. The
            // test matters because resize would cut a longer name short; such a name just pushes
            // its help to the right.
            if (left.size() < 24) left.resize(24, ' ');
            text += left + " " + f.help + "\n";
        }
    }
    return text;
}

std::string VersionText() {
    return std::string("zintara ") + ZINTARA_VERSION + "\n";
}
