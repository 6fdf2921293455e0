#pragma once

#include <cstdio>
#include <optional>
#include <string>

#include "platform/services/AnalyticsService.h"

class LocalClock;

// Appends every event as one JSON line to a file (analytics.jsonl in the save folder):
// {"time":"2026-12-22T19:05:00","name":"Lost Game:3","value":null}. Nothing leaves the machine.
// A file that cannot be opened or written is reported once on stderr and events are then only
// passed on to the attached recorder; with no path at all (no save folder) they are only passed on.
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
    void Fail(const char* what);

    std::string path_;
    const LocalClock* clock_;
    std::FILE* file_ = nullptr;
    bool failed_ = false;
    AnalyticsService* recorder_ = nullptr;
};
