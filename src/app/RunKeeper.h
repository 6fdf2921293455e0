#pragma once

#include <cstdint>
#include <filesystem>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "platform/runtime/InputRecording.h"
#include "platform/services/RunArchive.h"

// The runs of the games that entered the local leaderboard, kept so that they can be watched and
// verified: each compressed in the save folder's "runs" folder under its leaderboard row's id. When
// they take more than the cap, the oldest runs outside the board's best are dropped first. Written by a
// thread of its own, whole or not at all (a file beside, renamed), so no frame waits for it.
class RunKeeper : public RunArchive {
public:
    struct Settings {
        uint64_t capBytes = 20u << 20;
        int keepTop = 10;        // the best of the board are never dropped
        static Settings Load();  // data/runs.json
    };

    RunKeeper(std::filesystem::path folder, Settings settings);
    ~RunKeeper() override;
    RunKeeper(const RunKeeper&) = delete;
    RunKeeper& operator=(const RunKeeper&) = delete;

    // Keeps a game's run under its row's id; `best` are the ids of the board's best rows, best first.
    void Keep(InputRecording run, long long rowId, std::vector<long long> best);
    // The run of this row is kept (asked by the leaderboard each time it is shown).
    bool Has(long long rowId) const;
    bool Has(const std::string& playerId) const override;
    std::string FileOf(const std::string& playerId) const override;
    std::filesystem::path PathOf(long long rowId) const;
    // Waits for the run being written (for tests and the end of the game).
    void Wait();

private:
    void Write(const InputRecording& run, long long rowId, const std::vector<long long>& best);
    void DropOver(const std::vector<long long>& best);
    void ReadFolder();

    std::filesystem::path folder_;
    Settings settings_;
    mutable std::mutex mutex_;
    std::set<long long> kept_;
    std::thread worker_;
};
