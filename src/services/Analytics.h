#pragma once

#include <map>
#include <optional>
#include <string>

#include "core/IAnalytics.h"
#include "platform/runtime/Component.h"

class AnalyticsService;

// The scene's one analytics sender: turns an event key and its number into a design event.
class Analytics : public Component, public IAnalytics {
public:
    static Analytics* instance;

    void Awake() override;
    void OnDestroy() override;

    // n below -9 sends the bare text; for the per-value keys the number becomes part of the name
    // ("Lost Game:3"); otherwise the number goes along as the event's value.
    void SendEvent(AnalKeys key, float n) override;
    // "Selected Team:<name>".
    void SendTeamEvent(const std::string& teamName);
    // "Unlocked Teams:<name>".
    void SendTeamUnlockedEvent(const std::string& teamName);

    // The text of a key; empty for a key with none.
    std::string Text(AnalKeys key) const;
    // The short general form of a float in an event name: 3, 2.5, -1 (always a '.').
    static std::string FormatNumber(float n);

private:
    void Send(const std::string& name, std::optional<float> value);

    std::map<AnalKeys, std::string> texts_;
    AnalyticsService* service_ = nullptr;
};
