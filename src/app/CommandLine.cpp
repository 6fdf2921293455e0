#include "app/CommandLine.h"

#include <charconv>
#include <cmath>
#include <functional>

namespace {

template <class T>
bool ParseNumber(const std::string& text, T& out) {
    if (text.empty()) return false;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end;
}

struct Flag {
    const char* name;
    const char* value;  // nullptr for a flag without a value
    const char* help;
    std::function<std::string(Options&, const std::string&)> apply;  // "" or the reason it failed
};

std::string NonNegative(double v, double& out, const char* what) {
    if (!std::isfinite(v) || v < 0) return std::string(what) + " must be a number of seconds, 0 or more";
    out = v;
    return "";
}

const std::vector<Flag>& Flags() {
    static const std::vector<Flag> flags = {
        {"--help", nullptr, "print this help and exit",
         [](Options& o, const std::string&) {
             o.help = true;
             return std::string();
         }},
        {"--headless", nullptr, "run without a window or sound, as fast as the machine allows",
         [](Options& o, const std::string&) {
             o.headless = true;
             return std::string();
         }},
        {"--mute", nullptr, "open no audio device",
         [](Options& o, const std::string&) {
             o.mute = true;
             return std::string();
         }},
        {"--seed", "N", "seed the random generator (default: from the clock)",
         [](Options& o, const std::string& v) {
             uint64_t n = 0;
             if (!ParseNumber(v, n)) return "--seed needs a whole number, not \"" + v + "\"";
             o.seed = n;
             return std::string();
         }},
        {"--data-dir", "DIR",
         "keep the save in DIR (default: $XDG_DATA_HOME/zintara or ~/.local/share/zintara)",
         [](Options& o, const std::string& v) {
             if (v.empty()) return std::string("--data-dir needs a folder");
             o.dataDir = v;
             return std::string();
         }},
        {"--seconds", "S", "stop after S seconds of game time",
         [](Options& o, const std::string& v) {
             double s = 0, out = 0;
             if (!ParseNumber(v, s)) return "--seconds needs a number, not \"" + v + "\"";
             std::string err = NonNegative(s, out, "--seconds");
             if (err.empty()) o.seconds = out;
             return err;
         }},
        {"--overs", "N", "stop after N overs",
         [](Options& o, const std::string& v) {
             int n = 0;
             if (!ParseNumber(v, n) || n < 1)
                 return "--overs needs a whole number of 1 or more, not \"" + v + "\"";
             o.overs = n;
             return std::string();
         }},
        {"--autoplay", nullptr, "let the built-in player play (an attract mode in a window)",
         [](Options& o, const std::string&) {
             o.autoplay = true;
             return std::string();
         }},
        {"--autoplay-skill", "X", "how well the built-in player plays, 0 to 1 (default 0.8)",
         [](Options& o, const std::string& v) {
             float x = 0;
             if (!ParseNumber(v, x) || !std::isfinite(x) || x < 0 || x > 1)
                 return "--autoplay-skill needs a number from 0 to 1, not \"" + v + "\"";
             o.autoplaySkill = x;
             return std::string();
         }},
        {"--record", "FILE", "write the seed and every input to FILE",
         [](Options& o, const std::string& v) {
             if (v.empty()) return std::string("--record needs a file name");
             o.record = v;
             return std::string();
         }},
        {"--replay", "FILE", "play back a recorded run, headless (needs no other flag)",
         [](Options& o, const std::string& v) {
             if (v.empty()) return std::string("--replay needs a file name");
             o.replay = v;
             return std::string();
         }},
        {"--dump-store", nullptr, "print the save as one JSON object and exit",
         [](Options& o, const std::string&) {
             o.dumpStore = true;
             return std::string();
         }},
        {"--screenshot", "FILE", "save a PNG of the frame shown at the time given by --at, then exit",
         [](Options& o, const std::string& v) {
             if (v.empty()) return std::string("--screenshot needs a file name");
             o.screenshot = v;
             return std::string();
         }},
        {"--at", "S", "game time of the --screenshot frame, in seconds",
         [](Options& o, const std::string& v) {
             double s = 0, out = 0;
             if (!ParseNumber(v, s)) return "--at needs a number, not \"" + v + "\"";
             std::string err = NonNegative(s, out, "--at");
             if (err.empty()) o.screenshotAt = out;
             return err;
         }},
    };
    return flags;
}

}  // namespace

ParsedCommandLine ParseCommandLine(const std::vector<std::string>& args) {
    ParsedCommandLine parsed;
    for (size_t i = 0; i < args.size(); ++i) {
        std::string name = args[i];
        std::string value;
        bool inlineValue = false;
        if (const size_t eq = name.find('='); name.rfind("--", 0) == 0 && eq != std::string::npos) {
            value = name.substr(eq + 1);
            name = name.substr(0, eq);
            inlineValue = true;
        }
        const Flag* flag = nullptr;
        for (const Flag& f : Flags()) {
            if (name == f.name) flag = &f;
        }
        if (flag == nullptr) {
            parsed.error = "unknown option \"" + args[i] + "\"";
            return parsed;
        }
        if (flag->value != nullptr && !inlineValue) {
            if (i + 1 >= args.size()) {
                parsed.error = std::string(flag->name) + " needs a value (" + flag->value + ")";
                return parsed;
            }
            value = args[++i];
        } else if (flag->value == nullptr && inlineValue) {
            parsed.error = std::string(flag->name) + " takes no value";
            return parsed;
        }
        parsed.error = flag->apply(parsed.options, value);
        if (!parsed.ok()) return parsed;
    }
    const Options& o = parsed.options;
    if (o.screenshotAt && o.screenshot.empty()) parsed.error = "--at goes with --screenshot";
    if (!o.replay.empty() && !o.record.empty())
        parsed.error = "--replay and --record cannot be used together";
    return parsed;
}

std::string UsageText() {
    std::string text = "usage: zintara [options]\n";
    for (const Flag& f : Flags()) {
        std::string left =
            std::string("  ") + f.name + (f.value != nullptr ? std::string(" ") + f.value : "");
        if (left.size() < 24) left.resize(24, ' ');
        text += left + " " + f.help + "\n";
    }
    return text;
}
