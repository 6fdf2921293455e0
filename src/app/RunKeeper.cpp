/*
 * Stores recorded runs as compressed files in one folder and mirrors their row ids in a set in
 * memory. The constructor fills the set from the file names; after that the worker thread started
 * by Keep changes it. Write puts the new file in place, adds its id and passes the board's best
 * ids to DropOver, which deletes older runs while the folder is over the cap. Lookups consult the
 * set under the mutex and never read the disk.
 */
#include "app/RunKeeper.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <system_error>

#include "platform/runtime/DataFile.h"

namespace {

constexpr const char* PREFIX = "run-";
constexpr const char* SUFFIX = ".rec.z";

// The row id of a kept run's file name; false for any other file.
bool RowIdOf(const std::filesystem::path& file, long long& id) {
    const std::string name = file.filename().string();
    const std::string prefix = PREFIX, suffix = SUFFIX;
    // A name must be longer than both fixed parts together, so at least one character is left for
    // the id: "run-42.rec.z" leaves "42". A leftover "run-42.rec.z.partial" fails the suffix test
    // and is never taken for a kept run.
    if (name.size() <= prefix.size() + suffix.size() || name.rfind(prefix, 0) != 0 ||
        name.compare(name.size() - suffix.size(), suffix.size(), suffix) != 0)
        return false;
    const std::string digits = name.substr(prefix.size(), name.size() - prefix.size() - suffix.size());
    if (digits.empty() || digits.find_first_not_of("-0123456789") != std::string::npos) return false;
    id = std::stoll(digits);
    return true;
}

}  // namespace

RunKeeper::Settings RunKeeper::Settings::Load() {
    const DataFile file = DataFile::Load("runs.json");
    Settings s;
    file.CheckKeys(file.root(), {"capBytes", "keepTop"});
    // Negative values are raised to 0 before the cast, since a negative double has no defined
    // unsigned value.
    s.capBytes =
        static_cast<uint64_t>(std::max(0.0, file.Get<double>("capBytes", static_cast<double>(s.capBytes))));
    s.keepTop = std::max(0, file.Get<int>("keepTop", s.keepTop));
    return s;
}

RunKeeper::RunKeeper(std::filesystem::path folder, Settings settings)
    : folder_(std::move(folder)), settings_(settings) {
    // No worker exists yet, so the set is filled without the lock.
    ReadFolder();
}

RunKeeper::~RunKeeper() {
    // The worker uses this object's members, and destroying a std::thread that is still joinable
    // ends the program.
    Wait();
}

void RunKeeper::Wait() {
    if (worker_.joinable()) worker_.join();
}

void RunKeeper::ReadFolder() {
    // With an error code, a folder that does not exist yet gives an empty loop instead of an
    // exception.
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder_, error)) {
        long long id = 0;
        if (entry.is_regular_file(error) && RowIdOf(entry.path(), id)) kept_.insert(id);
    }
}

std::filesystem::path RunKeeper::PathOf(long long rowId) const {
    return folder_ / (PREFIX + std::to_string(rowId) + SUFFIX);
}

bool RunKeeper::Has(long long rowId) const {
    const std::lock_guard<std::mutex> lock(mutex_);
    return kept_.count(rowId) != 0;
}

bool RunKeeper::Has(const std::string& playerId) const {
    long long id = 0;
    // A player id is a run's file name without its suffix, so "run-42" is completed to
    // "run-42.rec.z" and parsed by the same rule.
    return RowIdOf(std::filesystem::path(playerId + SUFFIX), id) && Has(id);
}

std::string RunKeeper::FileOf(const std::string& playerId) const {
    long long id = 0;
    if (!RowIdOf(std::filesystem::path(playerId + SUFFIX), id) || !Has(id)) return "";
    return PathOf(id).string();
}

void RunKeeper::Keep(InputRecording run, long long rowId, std::vector<long long> best) {
    // One at a time: a game lasts far longer than its run takes to write.
    Wait();
    // The thread owns its run and list, so the caller's may go at once. The earlier one must be
    // joined first: assigning over a joinable thread ends the program.
    worker_ =
        std::thread([this, run = std::move(run), rowId, best = std::move(best)] { Write(run, rowId, best); });
}

void RunKeeper::Write(const InputRecording& run, long long rowId, const std::vector<long long>& best) {
    const std::string bytes = InputRecording::Compress(run.Text());
    std::error_code error;
    std::filesystem::create_directories(folder_, error);
    const std::filesystem::path path = PathOf(rowId);
    const std::filesystem::path partial = path.string() + ".partial";
    bool ok = !bytes.empty() && !error;
    if (ok) {
        std::ofstream out(partial, std::ios::binary | std::ios::trunc);
        out << bytes;
        // Flushed before the check, so that a full disk shows in the stream's state and not only
        // when it closes.
        out.flush();
        ok = static_cast<bool>(out);
    }
    // Renamed only after the block above has closed the file; being in the same folder, it takes
    // its final name in one step.
    if (ok) std::filesystem::rename(partial, path, error);
    if (!ok || error) {
        std::filesystem::remove(partial, error);
        std::fprintf(stderr, "zintara: the run of a game could not be kept in %s\n",
                     folder_.string().c_str());
        return;
    }
    {
        // The id is added after the rename, so Has never answers yes for a run still being
        // written.
        const std::lock_guard<std::mutex> lock(mutex_);
        kept_.insert(rowId);
    }
    DropOver(best);
}

void RunKeeper::DropOver(const std::vector<long long>& best) {
    struct File {
        long long id;
        uint64_t bytes;
        std::filesystem::file_time_type written;
    };
    std::vector<File> files;
    uint64_t total = 0;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder_, error)) {
        long long id = 0;
        if (!entry.is_regular_file(error) || !RowIdOf(entry.path(), id)) continue;
        files.push_back(File{id, entry.file_size(error), entry.last_write_time(error)});
        total += files.back().bytes;
    }
    if (total <= settings_.capBytes) return;
    // A board with fewer rows than keepTop limits the range: 3 ids with keepTop 10 protect 3.
    const size_t top = std::min(best.size(), static_cast<size_t>(settings_.keepTop));
    const auto isTop = [&](long long id) {
        return std::find(best.begin(), best.begin() + top, id) != best.begin() + top;
    };
    std::sort(files.begin(), files.end(), [](const File& a, const File& b) { return a.written < b.written; });
    for (const File& f : files) {
        // With a cap of 20 MB and three 8 MB runs, dropping the oldest leaves 16 and the loop
        // ends. Protected runs are passed over even if the total then stays above the cap.
        if (total <= settings_.capBytes) break;
        if (isTop(f.id)) continue;
        std::filesystem::remove(PathOf(f.id), error);
        // A file that could not be removed keeps its id and its share of the total, and the next
        // oldest is tried.
        if (error) continue;
        total -= f.bytes;
        const std::lock_guard<std::mutex> lock(mutex_);
        kept_.erase(f.id);
    }
}
