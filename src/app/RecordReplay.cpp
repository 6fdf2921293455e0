/*
 * Carries a run between the game and a record file, both ways. For a recording, the start state
 * becomes lines of JSON, input is captured before each frame, and Finish writes the result. For a
 * replay, Prepare loads the file and fills a private save from its start lines, UseServices swaps
 * that save in, and FeedFrame hands the recorded input back. Prepare comes before UseServices,
 * which hands out what Prepare built. Recording and replay both number the coming frame as
 * frameCount + 1, so an event returns at the frame it was taken for.
 */
#include "app/RecordReplay.h"

#include <charconv>
#include <fstream>
#include <set>
#include <utility>

#include <nlohmann/json.hpp>

#include "app/HeadlessRunner.h"
#include "core/Store.h"
#include "platform/runtime/Scene.h"
#include "platform/runtime/Time.h"
#include "platform/save/EconomyStore.h"
#include "platform/save/MemoryKeyValueStore.h"
#include "platform/services/PinnedClock.h"
#include "platform/services/SystemClock.h"

namespace {

using json = nlohmann::json;

// Longer than any key the game saves.
constexpr size_t MAX_KEY_LENGTH = 200;

// One line per saved value: {"key":..,"int":..} or {"key":..,"text":..}, and {"balance":..,"n":..}.
std::vector<std::string> SnapshotOf(const Services& services) {
    std::vector<std::string> lines;
    if (services.prefs != nullptr) {
        for (const KeyValueStore::Entry& e : services.prefs->All()) {
            json line{{"key", e.key}};
            // The name of the field carries the type: TakeStartLine calls SetInt for "int" and
            // SetString for "text".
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
                // An item with nothing in it gets no line, and the replay then makes no Give call
                // for it.
                if (n > 0) lines.push_back(json{{"balance", item.itemId}, {"n", n}}.dump());
            }
        }
    }
    return lines;
}

// Limits on the texts of a row read from a file, in bytes: a board name of 64 passes, one of 65 is
// refused.
constexpr size_t MAX_BOARD_NAME = 64;
constexpr size_t MAX_PLAYED_TEXT = 32;

// TakeStartLine accepts a row only with exactly these three keys, so a field added here must be
// added there too, or new recordings are refused.
json RowLine(const LocalGamesService::KeptRow& row) {
    return json{{"board", row.board}, {"value", row.value}, {"played", row.played}};
}

// A leaderboard row of a record file, checked as outside input; "" or the reason it is refused.
std::string ReadRow(const json& line, LocalGamesService::KeptRow& row) {
    // The caller has matched the keys already. That matters for "board", which is read without a
    // contains check: [] on a const json needs the key to exist.
    if (!line["board"].is_string() || !line.contains("value") || !line["value"].is_number_integer() ||
        !line.contains("played") || !line["played"].is_string())
        return "a leaderboard row needs a board, a whole value and a time";
    row.board = line["board"].get<std::string>();
    row.played = line["played"].get<std::string>();
    if (row.board.empty() || row.board.size() > MAX_BOARD_NAME || row.played.size() > MAX_PLAYED_TEXT)
        return "a leaderboard row's board or time is too long";
    // Checked while still unsigned, because the conversion to long long below would turn
    // 18446744073709551615 into -1.
    if (line["value"].is_number_unsigned() && line["value"].get<uint64_t>() > INT64_MAX)
        return "a leaderboard row's value is out of range";
    row.value = line["value"].get<long long>();
    // Accepts 1 to 2147483647; 0 and 2147483648 are both refused.
    if (row.value <= 0 || row.value > INT32_MAX) return "a leaderboard row's value is out of range";
    return "";
}

// A file can ask no more of a run than a user can type: its stop goes through the flag's own check,
// and its length is bounded by the longest run a flag allows.
std::string TakeStop(const InputRecording& r, Options& options) {
    // A recording without a stop has an empty kind and skips this. Kind "overs" with value 5 is
    // passed on as --overs 5. A value that does not fit the buffer is passed on as "?".
    if (!r.stopKind.empty()) {
        char text[40];
        const auto [end, ec] = std::to_chars(text, text + sizeof text, r.stopValue);
        const std::string value = ec == std::errc() ? std::string(text, end) : "?";
        if (const std::string why = ApplyOption(options, "--" + r.stopKind, value); !why.empty())
            return "has \"stop " + r.stopKind + " " + value + "\": " + why;
    }
    // Widened to 64 bits before the multiplication, so the product is not worked out in int.
    const auto longest = static_cast<int64_t>(MAX_GAME_SECONDS) * FRAME_RATE;
    if (r.frames > longest)
        return "has \"end " + std::to_string(r.frames) + "\": a run lasts at most " +
               std::to_string(longest) + " frames";
    return "";
}

}  // namespace

// Defined here and not in the header, where the stores held by unique_ptr are only declared:
// destroying them needs their full types.
RecordReplay::RecordReplay() = default;
RecordReplay::~RecordReplay() = default;

std::string RecordReplay::Prepare(Options& options) {
    if (!options.record.empty() || inMemory_) {
        // Refused now rather than after the whole run has been played.
        if (!options.record.empty()) {
            // Append mode keeps the content of an existing file, so a run that never reaches
            // Finish leaves the earlier recording as it was. A file that does not exist is created
            // empty.
            std::ofstream probe(options.record, std::ios::app);
            if (!probe) return "cannot write the record file " + options.record;
        }
        // A recorded run keeps a pinned clock, so that its replay reaches 11:00 at the same frame.
        if (!options.clock) options.clock = SystemClock().Now();
    }
    if (options.replay.empty()) return "";
    InputRecording::Loaded loaded = InputRecording::Load(options.replay);
    if (!loaded.ok()) return loaded.error;
    recording_ = std::move(loaded.recording);
    replaying_ = true;
    options.seed = recording_.seed;
    // What the command line set is cleared, so that the file alone decides. A recording writes
    // tutorial, noAdverts and introSeen only when they are true, so a file without such a line has
    // to mean false.
    options.autoplay = false;
    options.overs.reset();
    options.seconds.reset();
    options.clock.reset();
    options.tutorial = false;
    options.noAdverts = false;
    options.introSeen = false;
    replayPrefs_ = std::make_unique<MemoryKeyValueStore>();
    replayEconomy_ = std::make_unique<EconomyStore>();
    // Comes before the start lines are taken: a balance line is accepted only if FindItem knows
    // its item.
    Store::InitialiseEconomy(replayEconomy_.get());
    // Every line is taken or the file refused: a replay from another start would be another game.
    std::set<std::string> seen;
    for (size_t i = 0; i < recording_.startState.size(); ++i) {
        const std::string why = TakeStartLine(recording_.startState[i], options, seen);
        if (!why.empty())
            return "the record file " + options.replay + " has a bad start-state line " +
                   std::to_string(InputRecording::FIRST_STATE_LINE + i) + ": " + why;
    }
    // The stop goes in after overs and seconds were reset above, so no stop from the command line
    // is left beside the file's own.
    if (const std::string why = TakeStop(recording_, options); !why.empty())
        return "the record file " + options.replay + " " + why;
    return "";
}

// Finds the one shape whose keys match, checks the types, then stores the value. Lines taken
// earlier stay stored when a later one is refused, so a failed Prepare leaves a partly filled
// save.
std::string RecordReplay::TakeStartLine(const std::string& text, Options& options,
                                        std::set<std::string>& seen) {
    // With exceptions off, broken text gives a discarded value. That is not an object, so the next
    // check catches it as well.
    const json line = json::parse(text, nullptr, false);
    if (!line.is_object()) return "expected a JSON object";
    // Gives "" the first time a name is seen. The prefixes used below keep the kinds apart: a
    // saved key called clock is noted as "key clock" and does not clash with the clock line.
    const auto once = [&](const std::string& what) {
        return seen.insert(what).second ? std::string() : what + " is given twice";
    };
    // Unsigned is asked first because is_number_integer is true for unsigned numbers too.
    // 2147483647 passes, 2147483648 does not, and 3.0 fails as a floating-point number.
    const auto isWhole = [](const json& v) {
        return v.is_number_unsigned()  ? std::in_range<int>(v.get<json::number_unsigned_t>())
               : v.is_number_integer() ? std::in_range<int>(v.get<json::number_integer_t>())
                                       : false;
    };
    // The same size and every known name present make an exact match: a line with key, int and
    // text has three fields and fits neither two-field shape.
    const auto keys = [&](std::initializer_list<const char*> known) {
        if (line.size() != known.size()) return false;
        for (const char* k : known) {
            if (!line.contains(k)) return false;
        }
        return true;
    };
    if (keys({"key", "int"}) || keys({"key", "text"})) {
        const json& key = line["key"];
        if (!key.is_string() || key.get_ref<const std::string&>().empty() ||
            key.get_ref<const std::string&>().size() > MAX_KEY_LENGTH)
            return "\"key\" must be a saved key's name";
        const std::string name = key;
        if (line.contains("int")) {
            if (!isWhole(line["int"])) return "\"int\" of " + name + " must be a whole number";
            // Whole numbers and texts share the "key " prefix, so one key cannot be given once as
            // each.
            if (std::string why = once("key " + name); !why.empty()) return why;
            replayPrefs_->SetInt(name, line["int"].get<int>());
        } else {
            if (!line["text"].is_string()) return "\"text\" of " + name + " must be a text";
            if (std::string why = once("key " + name); !why.empty()) return why;
            replayPrefs_->SetString(name, line["text"].get<std::string>());
        }
        return "";
    }
    if (keys({"balance", "n"})) {
        const json& item = line["balance"];
        if (!item.is_string() || replayEconomy_->FindItem(item.get<std::string>()) == nullptr)
            return "\"balance\" must name an item of the store";
        // The type test has to stand first: get<int> throws on a value that is not a number.
        if (!isWhole(line["n"]) || line["n"].get<int>() < 0)
            return "\"n\" must be a whole number of 0 or more";
        if (std::string why = once("balance " + item.get<std::string>()); !why.empty()) return why;
        replayEconomy_->Give(item.get<std::string>(), line["n"].get<int>());
        return "";
    }
    if (keys({"clock"})) {
        const json& clock = line["clock"];
        // A text that cannot be parsed leaves the option empty, which the next check turns into
        // the error.
        if (clock.is_string()) options.clock = LocalTime::Parse(clock.get<std::string>());
        if (!clock.is_string() || !options.clock)
            return "\"clock\" must be a local time like 2026-12-22T10:59:30";
        // A second clock line has replaced the value by now, but the error refuses the whole file.
        return once("clock");
    }
    if (keys({"tutorial"})) {
        if (!line["tutorial"].is_boolean()) return "\"tutorial\" must be true or false";
        options.tutorial = line["tutorial"].get<bool>();
        return once("tutorial");
    }
    if (keys({"introSeen"})) {
        if (!line["introSeen"].is_boolean()) return "\"introSeen\" must be true or false";
        options.introSeen = line["introSeen"].get<bool>();
        return once("introSeen");
    }
    if (keys({"noAdverts"})) {
        if (!line["noAdverts"].is_boolean()) return "\"noAdverts\" must be true or false";
        options.noAdverts = line["noAdverts"].get<bool>();
        return once("noAdverts");
    }
    // Rows do not go through once, since many rows share a board and two may be alike. Their
    // number is limited instead.
    if (keys({"board", "value", "played"})) {
        // Two boards of kept rows at most, and a little room for boards added later.
        constexpr size_t MOST_ROWS = 8 * KEPT_BOARD_ROWS;
        LocalGamesService::KeptRow row;
        if (std::string why = ReadRow(line, row); !why.empty()) return why;
        // Tested before the row is added: with 100 rows kept per board the limit is 800, and the
        // 801st row is refused.
        if (replayRows_.size() >= MOST_ROWS)
            return "more than " + std::to_string(MOST_ROWS) + " leaderboard rows are given";
        replayRows_.push_back(std::move(row));
        return "";
    }
    // Also reached by a known shape with a field too many or too few.
    return "expected {\"key\",\"int\"}, {\"key\",\"text\"}, {\"balance\",\"n\"}, {\"clock\"}, "
           "{\"tutorial\"}, {\"introSeen\"}, {\"noAdverts\"} or {\"board\",\"value\",\"played\"}";
}

void RecordReplay::UseServices(Services& services, LocalGamesService& games, const Options& options) {
    if (!replaying_) {
        if (!options.record.empty() || inMemory_) {
            // The economy has its balances once its catalogue is in; the game would do it at start.
            Store::InitialiseEconomy(services.economy);
            // Assigns the whole list, so it must come before the rows, clock and flags that are
            // appended below.
            recording_.startState = SnapshotOf(services);
            // The next target and the leaderboard screen come from the best earlier games.
            for (const LocalGamesService::KeptRow& row : games.BestRows(KEPT_BOARD_ROWS))
                recording_.startState.push_back(RowLine(row).dump());
            // Prepare sets a clock for a recording when none was given, so this line is written
            // whenever Prepare ran first. ToText has to give what LocalTime::Parse can read back.
            if (options.clock)
                recording_.startState.push_back(json{{"clock", options.clock->ToText()}}.dump());
            if (options.tutorial) recording_.startState.push_back(json{{"tutorial", true}}.dump());
            if (options.noAdverts) recording_.startState.push_back(json{{"noAdverts", true}}.dump());
            if (options.introSeen) recording_.startState.push_back(json{{"introSeen", true}}.dump());
        }
        return;
    }
    // These are plain pointers into stores this object owns, so it must outlive whatever uses the
    // services.
    services.prefs = replayPrefs_.get();
    services.economy = replayEconomy_.get();
    games.AddRows(replayRows_);
}

void RecordReplay::Attach(HeadlessRunner& runner, Scene& scene, const Options& options) {
    if (replaying_) {
        // The recorded run's own length is the last word: the same frames, the same end.
        runner.frameLimit = recording_.frames;
        // The hook keeps this object and the scene by reference; both must live as long as the
        // runner calls it.
        runner.beforeFrame = [this, &scene](long long) { FeedFrame(scene); };
        return;
    }
    // A run recorded only in memory gets no hook: its owner calls Begin and Capture itself.
    if (options.record.empty()) return;
    recording_.seed = scene.random().seed();
    recording_.stopKind.clear();
    // One stop is kept, and overs wins when both are set. The kind is the flag's name without its
    // dashes, as TakeStop puts them back.
    if (options.overs) {
        recording_.stopKind = "overs";
        recording_.stopValue = *options.overs;
    } else if (options.seconds) {
        recording_.stopKind = "seconds";
        recording_.stopValue = *options.seconds;
    }
    // Taken before the frame runs: what the device gave and what the built-in player queued.
    runner.beforeFrame = [this, &scene](long long) {
        // The coming frame's number: with 10 frames done, this input belongs to frame 11.
        recording_.Capture(scene.input(), scene.time().frameCount + 1);
    };
}

// Call once before each step of the scene, in order: cursor_ is not put back to the start between
// calls. Input goes straight to the scene, while pauses and time away come through the callback.
void RecordReplay::FeedFrame(Scene& scene) {
    recording_.Feed(scene.input(), scene.time().frameCount + 1, cursor_,
                    [&scene](const InputRecording::Event& e) {
                        // A pause event uses value.x as a flag: anything but 0 pauses, 0 resumes.
                        // Any other kind is taken as time away, and is dropped if the scene has no
                        // PinnedClock.
                        if (e.kind == InputRecording::Event::Kind::Pause) {
                            scene.SendApplicationPause(e.value.x != 0);
                        } else if (PinnedClock* clock = scene.FindComponent<PinnedClock>()) {
                            clock->PassTimeAway(e.value.x);
                        }
                    });
}

// Leaves startState alone, since UseServices has filled it by now. The empty stop kind means that
// a replay ends by its frame count alone.
void RecordReplay::Begin(Scene& scene) {
    recording_.seed = scene.random().seed();
    recording_.stopKind.clear();
}

void RecordReplay::Capture(Scene& scene) {
    // Must run before the step. Called after it, the input would be filed one frame late.
    recording_.Capture(scene.input(), scene.time().frameCount + 1);
}

void RecordReplay::Away(const Scene& scene, double seconds) {
    // Filed under the next frame, so a replay lets the time pass before that frame runs.
    recording_.Away(scene.time().frameCount + 1, seconds);
}

void RecordReplay::Pause(const Scene& scene, bool paused) {
    recording_.Pause(scene.time().frameCount + 1, paused);
}

// Works on a copy, so the recording can go on afterwards. The frame count is set here because
// Capture is not given the run's length.
InputRecording RecordReplay::SoFar(const Scene& scene) const {
    InputRecording copy = recording_;
    copy.frames = scene.time().frameCount;
    copy.result.clear();
    return copy;
}

std::string RecordReplay::Finish(const Scene& scene, const Options& options, const std::string& result) {
    // Nothing to write is not an error: a replay, or a run kept only in memory, gives "".
    if (replaying_ || options.record.empty()) return "";
    // Call after the last step: this count becomes the frame limit of a replay.
    recording_.frames = scene.time().frameCount;
    recording_.result = result;
    return recording_.Save(options.record);
}
