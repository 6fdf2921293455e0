#include "app/RecordReplay.h"

#include <charconv>
#include <fstream>

#include <nlohmann/json.hpp>

#include "app/HeadlessRunner.h"
#include "core/Store.h"
#include "platform/runtime/Scene.h"
#include "platform/runtime/Time.h"
#include "platform/save/EconomyStore.h"
#include "platform/save/MemoryKeyValueStore.h"
#include "platform/services/SystemClock.h"

namespace {

using json = nlohmann::json;

// One line per saved value: {"key":..,"int":..} or {"key":..,"text":..}, and {"balance":..,"n":..}.
std::vector<std::string> SnapshotOf(const Services& services) {
    std::vector<std::string> lines;
    if (services.prefs != nullptr) {
        for (const KeyValueStore::Entry& e : services.prefs->All()) {
            json line{{"key", e.key}};
            if (e.isInt) {
                line["int"] = e.intValue;
            } else {
                line["text"] = e.textValue;
            }
            lines.push_back(line.dump());
        }
    }
    if (const EconomyStore* economy = services.economy) {
        for (const auto* items : {&economy->catalog().currencies, &economy->catalog().goods}) {
            for (const EconomyItem& item : *items) {
                const int n = economy->GetBalance(item.itemId);
                if (n > 0) lines.push_back(json{{"balance", item.itemId}, {"n", n}}.dump());
            }
        }
    }
    return lines;
}

// A file can ask no more of a run than a user can type: its stop goes through the flag's own check,
// and its length is bounded by the longest run a flag allows.
std::string TakeStop(const InputRecording& r, Options& options) {
    if (!r.stopKind.empty()) {
        char text[40];
        const auto [end, ec] = std::to_chars(text, text + sizeof text, r.stopValue);
        const std::string value = ec == std::errc() ? std::string(text, end) : "?";
        if (const std::string why = ApplyOption(options, "--" + r.stopKind, value); !why.empty())
            return "has \"stop " + r.stopKind + " " + value + "\": " + why;
    }
    const auto longest = static_cast<int64_t>(MAX_GAME_SECONDS) * FRAME_RATE;
    if (r.frames > longest)
        return "has \"end " + std::to_string(r.frames) + "\": a run lasts at most " +
               std::to_string(longest) + " frames";
    return "";
}

}  // namespace

RecordReplay::RecordReplay() = default;
RecordReplay::~RecordReplay() = default;

std::string RecordReplay::Prepare(Options& options) {
    if (!options.record.empty()) {
        // Refused now rather than after the whole run has been played.
        std::ofstream probe(options.record, std::ios::app);
        if (!probe) return "cannot write the record file " + options.record;
        // A recorded run keeps a pinned clock, so that its replay reaches 11:00 at the same frame.
        if (!options.clock) options.clock = SystemClock().Now();
    }
    if (options.replay.empty()) return "";
    InputRecording::Loaded loaded = InputRecording::Load(options.replay);
    if (!loaded.ok()) return loaded.error;
    recording_ = std::move(loaded.recording);
    replaying_ = true;
    options.seed = recording_.seed;
    options.autoplay = false;
    options.overs.reset();
    options.seconds.reset();
    options.clock.reset();
    options.tutorial = false;
    for (const std::string& text : recording_.startState) {
        const json line = json::parse(text, nullptr, false);
        if (line.is_object() && line.contains("tutorial") && line["tutorial"].is_boolean())
            options.tutorial = line["tutorial"].get<bool>();
        if (line.is_object() && line.contains("clock") && line["clock"].is_string()) {
            options.clock = LocalTime::Parse(line["clock"].get<std::string>());
            if (!options.clock) return "the record file's clock is not a local time: " + text;
        }
    }
    if (const std::string why = TakeStop(recording_, options); !why.empty())
        return "the record file " + options.replay + " " + why;
    return "";
}

void RecordReplay::UseServices(Services& services, const Options& options) {
    if (!replaying_) {
        if (!options.record.empty()) {
            // The economy has its balances once its catalogue is in; the game would do it at start.
            Store::InitialiseEconomy(services.economy);
            recording_.startState = SnapshotOf(services);
            if (options.clock)
                recording_.startState.push_back(json{{"clock", options.clock->ToText()}}.dump());
            if (options.tutorial) recording_.startState.push_back(json{{"tutorial", true}}.dump());
        }
        return;
    }
    replayPrefs_ = std::make_unique<MemoryKeyValueStore>();
    replayEconomy_ = std::make_unique<EconomyStore>();
    Store::InitialiseEconomy(replayEconomy_.get());
    for (const std::string& text : recording_.startState) {
        const json line = json::parse(text, nullptr, false);
        if (!line.is_object()) continue;
        if (line.contains("key") && line["key"].is_string()) {
            const std::string key = line["key"];
            if (line.contains("int") && line["int"].is_number_integer())
                replayPrefs_->SetInt(key, line["int"]);
            if (line.contains("text") && line["text"].is_string()) replayPrefs_->SetString(key, line["text"]);
        } else if (line.contains("balance") && line["balance"].is_string() && line.contains("n") &&
                   line["n"].is_number_integer()) {
            replayEconomy_->Give(line["balance"].get<std::string>(), line["n"].get<int>());
        }
    }
    services.prefs = replayPrefs_.get();
    services.economy = replayEconomy_.get();
}

void RecordReplay::Attach(HeadlessRunner& runner, Scene& scene, const Options& options) {
    if (replaying_) {
        // The recorded run's own length is the last word: the same frames, the same end.
        runner.frameLimit = recording_.frames;
        runner.beforeFrame = [this, &scene](long long) {
            recording_.Feed(scene.input(), scene.time().frameCount + 1, cursor_);
        };
        return;
    }
    if (options.record.empty()) return;
    recording_.seed = scene.random().seed();
    recording_.stopKind.clear();
    if (options.overs) {
        recording_.stopKind = "overs";
        recording_.stopValue = *options.overs;
    } else if (options.seconds) {
        recording_.stopKind = "seconds";
        recording_.stopValue = *options.seconds;
    }
    // Taken before the frame runs: what the device gave and what the built-in player queued.
    runner.beforeFrame = [this, &scene](long long) {
        recording_.Capture(scene.input(), scene.time().frameCount + 1);
    };
}

std::string RecordReplay::Finish(const Scene& scene, const Options& options) {
    if (replaying_ || options.record.empty()) return "";
    recording_.frames = scene.time().frameCount;
    return recording_.Save(options.record);
}
