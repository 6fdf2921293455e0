#include "platform/services/JsonlAnalyticsSink.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include <nlohmann/json.hpp>

#include "platform/services/LocalClock.h"

JsonlAnalyticsSink::JsonlAnalyticsSink(std::string path, const LocalClock* clock)
    : path_(std::move(path)), clock_(clock) {}

JsonlAnalyticsSink::~JsonlAnalyticsSink() {
    if (fd_ >= 0) close(fd_);
}

void JsonlAnalyticsSink::Report(const char* what, int error) {
    if (reported_) return;
    reported_ = true;
    std::fprintf(stderr, "zintara: analytics file %s: %s (%s); %s\n", path_.c_str(), what,
                 std::strerror(error),
                 full_ ? "no more events are written in this run, so that the save keeps the space there is"
                       : "events that cannot be written are not kept");
}

bool JsonlAnalyticsSink::Open() {
    if (fd_ >= 0) return true;
    fd_ = open(path_.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
    if (fd_ < 0) {
        Report("cannot be opened", errno);
        return false;
    }
    // A last line without its end was cut short by a crash: drop it, so that the next event starts a
    // line of its own.
    struct stat info {};
    if (fstat(fd_, &info) != 0 || info.st_size == 0) return true;
    const int reader = open(path_.c_str(), O_RDONLY | O_CLOEXEC);
    if (reader < 0) return true;
    constexpr off_t CHUNK = 4096;
    off_t end = info.st_size;
    off_t keep = -1;
    char buffer[CHUNK];
    while (end > 0 && keep < 0) {
        const off_t from = end > CHUNK ? end - CHUNK : 0;
        const ssize_t got = pread(reader, buffer, static_cast<size_t>(end - from), from);
        if (got <= 0) break;
        for (ssize_t i = got - 1; i >= 0; --i) {
            if (buffer[i] == '\n') {
                keep = from + i + 1;
                break;
            }
        }
        end = from;
    }
    close(reader);
    if (keep < 0) keep = 0;
    if (keep < info.st_size && ftruncate(fd_, keep) == 0) {
        std::fprintf(stderr,
                     "zintara: analytics file %s: a last line cut short by an earlier crash was dropped\n",
                     path_.c_str());
    }
    return true;
}

bool JsonlAnalyticsSink::Append(const std::string& line) {
    struct stat info {};
    if (fstat(fd_, &info) != 0) {
        Report("cannot be written", errno);
        return false;
    }
    size_t written = 0;
    while (written < line.size()) {
        const ssize_t n = write(fd_, line.data() + written, line.size() - written);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            const int error = n < 0 ? errno : ENOSPC;
            // Out of room: the save needs what is left (or freed later) far more than the log does.
            full_ = error == ENOSPC || error == EFBIG || error == EDQUOT;
            // Take back the part that made it, so that no half line stays behind.
            if (written > 0 && ftruncate(fd_, info.st_size) != 0) {
                Report("a cut line cannot be taken back", errno);
            }
            Report("cannot be written", error);
            return false;
        }
        written += static_cast<size_t>(n);
    }
    return true;
}

void JsonlAnalyticsSink::DesignEvent(const std::string& name, std::optional<float> value) {
    if (recorder_ != nullptr) recorder_->DesignEvent(name, value);
    if (path_.empty() || full_ || !Open()) return;
    nlohmann::ordered_json line;
    line["time"] = clock_ != nullptr ? clock_->Now().ToText() : std::string();
    line["name"] = name;
    if (value) {
        line["value"] = *value;
    } else {
        line["value"] = nullptr;
    }
    // Invalid UTF-8 in a team name must not stop the game: replace it rather than throw.
    Append(line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n");
}
