#pragma once

#include <optional>
#include <string>

// Where design events go: a name alone, or a name with a numeric value.
class AnalyticsService {
public:
    virtual ~AnalyticsService() = default;
    virtual void DesignEvent(const std::string& name, std::optional<float> value) = 0;
};
