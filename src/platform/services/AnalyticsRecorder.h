#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/services/AnalyticsService.h"

// Keeps every event in memory, in order; attach it to see what the game reported.
class AnalyticsRecorder : public AnalyticsService {
public:
    struct Event {
        std::string name;
        std::optional<float> value;
        bool operator==(const Event&) const = default;
    };

    void DesignEvent(const std::string& name, std::optional<float> value) override {
        events_.push_back({name, value});
    }
    const std::vector<Event>& events() const { return events_; }
    int Count(const std::string& name) const {
        int n = 0;
        for (const Event& e : events_) n += e.name == name ? 1 : 0;
        return n;
    }
    void Clear() { events_.clear(); }

private:
    std::vector<Event> events_;
};
