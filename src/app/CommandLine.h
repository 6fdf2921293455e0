#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// Everything the command line can ask of a run.
struct Options {
    bool help = false;
    bool headless = false;
    bool mute = false;
    bool dumpStore = false;
    std::optional<uint64_t> seed;
    std::string dataDir;
    std::optional<double> seconds;  // stop after this much game time
    std::optional<int> overs;       // stop after this many overs
    bool autoplay = false;
    float autoplaySkill = 0.8f;
    std::string record;
    std::string replay;
    std::string screenshot;
    std::optional<double> screenshotAt;
};

// The outcome of parsing: options, or a one-line reason they could not be read.
struct ParsedCommandLine {
    Options options;
    std::string error;
    bool ok() const { return error.empty(); }
};

ParsedCommandLine ParseCommandLine(const std::vector<std::string>& args);
std::string UsageText();
