#pragma once

#include <optional>
#include <string>

#include "platform/services/AnalyticsService.h"

class LocalClock;

// Appends every event as one JSON line to a file (analytics.jsonl in the save folder):
// {"time":"2026-12-22T19:05:00","name":"Lost Game:3","value":null}. Nothing leaves the machine.
// Each line is written whole or not at all: a write cut short (a full disk, a file-size limit) is
// taken back, and a line left cut short by an earlier crash is dropped before the first new event,
// so two events are never fused. A file that cannot be opened or written is reported once on stderr
// (later events are still tried, except on a full disk or past a file-size limit: then the log stops
// for the run, leaving the space to the save); events are always passed on to the attached recorder.
// With no path at all (no save folder) they are only passed on.
class JsonlAnalyticsSink : public AnalyticsService {
public:
    JsonlAnalyticsSink(std::string path, const LocalClock* clock);
    JsonlAnalyticsSink(const JsonlAnalyticsSink&) = delete;
    JsonlAnalyticsSink& operator=(const JsonlAnalyticsSink&) = delete;
    ~JsonlAnalyticsSink() override;

    void DesignEvent(const std::string& name, std::optional<float> value) override;
    // Every event is also handed to this one (not owned; nullptr detaches).
    void Attach(AnalyticsService* recorder) { recorder_ = recorder; }
    const std::string& path() const { return path_; }

private:
    bool Open();
    bool Append(const std::string& line);
    void Report(const char* what, int error);

    std::string path_;
    const LocalClock* clock_;
    int fd_ = -1;
    bool reported_ = false;
    // A write failed for want of room.
    bool full_ = false;
    AnalyticsService* recorder_ = nullptr;
};
