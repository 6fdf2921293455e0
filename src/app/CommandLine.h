#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/services/LocalTime.h"

// The longest run anything may ask for (a flag or a record file): about 116 days of game time, so
// that no value a user types or a file holds makes a run go on without end.
constexpr double MAX_GAME_SECONDS = 1e7;
constexpr int MAX_OVERS = 100000;
// A --screenshot run steps and draws every frame up to its moment.
constexpr double MAX_SCREENSHOT_AT = 3600;
// The window's size in pixels, each side.
constexpr int MIN_WINDOW_SIDE = 160;
constexpr int MAX_WINDOW_SIDE = 16384;

// Everything the command line can ask of a run.
struct Options {
    bool help = false;
    bool version = false;
    bool headless = false;
    bool mute = false;
    // No advert is ever ready: every video button stays dim and no interstitial shows.
    bool noAdverts = false;
    bool dumpStore = false;
    std::optional<uint64_t> seed;
    std::string dataDir;
    std::optional<double> seconds;  // stop after this much game time
    std::optional<int> overs;       // stop after this many overs
    bool autoplay = false;
    float autoplaySkill = 0.8f;
    std::string record;
    std::string replay;
    std::string verify;  // replay a run file and check that it is as it was recorded
    std::string clip;    // a run file to make a clip of, into clipOut
    std::string clipOut;
    std::optional<double> clipFrom;  // game seconds of the run; both or neither
    std::optional<double> clipTo;
    bool clipSmall = false;
    bool clipProgress = false;  // a line on stdout for every frame made
    std::string screenshot;
    std::optional<double> screenshotAt;
    bool fullscreen = false;
    std::optional<int> windowWidth;  // --window WxH: both or neither
    std::optional<int> windowHeight;
    std::optional<LocalTime> clock;  // the local clock starts here and runs with game time
    bool tutorial = false;           // the guided tutorial starts at once
    // Not a flag: the game built again in the same launch, back from a kept run (and that game's
    // record files), skips the intro and title card seen already.
    bool introSeen = false;
};

// The outcome of parsing: options, or a one-line reason they could not be read.
struct ParsedCommandLine {
    Options options;
    std::string error;
    bool ok() const { return error.empty(); }
};

ParsedCommandLine ParseCommandLine(const std::vector<std::string>& args);
// Checks and applies one option as the command line would ("--overs", "20"); "" or the reason. Values
// read from elsewhere (a record file) go through here so that they pass the same checks.
std::string ApplyOption(Options& options, const std::string& name, const std::string& value);
std::string UsageText();
std::string VersionText();
