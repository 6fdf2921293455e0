/*
 * Turns event keys into named design events and passes them to the scene's analytics service.
 * Awake must run first, since it fetches the service and fills the table of texts that SendEvent
 * looks keys up in. The team events build their names directly and do not use the table. All of
 * them end in Send, which drops the event when there is no service.
 */
#include "services/Analytics.h"

#include <charconv>
#include <cmath>

#include "platform/runtime/Scene.h"
#include "platform/services/AnalyticsService.h"

Analytics* Analytics::instance = nullptr;

namespace {

// Tells which keys carry their number inside the event name; for the others SendEvent passes it as
// a separate value.
bool NumberInName(AnalKeys key) {
    switch (key) {
        case AnalKeys::LostGame:
        case AnalKeys::WonMatch:
        case AnalKeys::MatchStarted:
        case AnalKeys::RunsGenerated:
        case AnalKeys::RunsScored:
        case AnalKeys::Difference:
        case AnalKeys::HighScore:
        case AnalKeys::GotOutOn:
            return true;
        default:
            return false;
    }
}

}  // namespace

void Analytics::Awake() {
    instance = this;
    service_ = scene().services().analytics;
    texts_ = {
        {AnalKeys::TutorialStarted, "Tutorial Started"},
        {AnalKeys::TutorialEnded, "Tutorial Ended"},
        {AnalKeys::FirstGameStarted, "First Game Started"},
        {AnalKeys::FirstGameWon, "First Game Won"},
        {AnalKeys::FirstGameLost, "First Game Lost"},
        {AnalKeys::LostGame, "Lost Game"},
        {AnalKeys::WonMatch, "Won Match"},
        {AnalKeys::MatchStarted, "Match Started"},
        {AnalKeys::GameStarted, "Game Started"},
        {AnalKeys::MatchStartedAfterWinning, "Match Started After Win"},
        {AnalKeys::VideoAdViewStarted, "Viewed Video Ad"},
        {AnalKeys::ManOfTheMatch, "Reward Collected"},
        {AnalKeys::CoinTossed, "Coin Tossed"},
        {AnalKeys::SelectedTeam, "Selected Team"},
        {AnalKeys::TeamsUnlocked, "Unlocked Teams"},
        {AnalKeys::Feedback, "Feedback"},
        {AnalKeys::RunsGenerated, "Runs Generated"},
        {AnalKeys::RunsScored, "Runs Scored"},
        {AnalKeys::Difference, "Difference"},
        {AnalKeys::DiveCollected, "Dive Collected"},
        {AnalKeys::DiveGifted, "Dives Gifted"},
        {AnalKeys::DiveSpent, "Dive Spent"},
        {AnalKeys::HighScore, "HighScore"},
        {AnalKeys::GotOutOn, "Got Out On"},
        {AnalKeys::PerfectRun, "Took Perfect Run"},
        {AnalKeys::NormalRun, "Took Normal Run"},
    };
    // Counts on ObjectiveLevel_1 and the nineteen keys after it having consecutive values: level
    // 20 lands on ObjectiveLevel_1 + 19 and reads "On Level 20".
    for (int level = 1; level <= 20; ++level) {
        texts_[static_cast<AnalKeys>(static_cast<int>(AnalKeys::ObjectiveLevel_1) + level - 1)] =
            "On Level " + std::to_string(level);
    }
}

void Analytics::OnDestroy() {
    // Cleared only by its current owner, so destroying an older component does not wipe out a
    // newer one's registration.
    if (instance == this) instance = nullptr;
}

std::string Analytics::Text(AnalKeys key) const {
    auto it = texts_.find(key);
    return it != texts_.end() ? it->second : std::string();
}

std::string Analytics::FormatNumber(float n) {
    // Infinity and NaN would otherwise be written as words in the event name.
    if (!std::isfinite(n)) return "0";
    char buffer[32];
    // Seven significant digits at most, without trailing zeros and whatever the locale: 2.5 gives
    // "2.5", 1234567 stays whole, and 12345678 becomes "1.234568e+07". The result is not
    // null-terminated, so the string is built from the two ends.
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, n, std::chars_format::general, 7);
    if (ec != std::errc()) return "0";
    return std::string(buffer, end);
}

void Analytics::SendEvent(AnalKeys key, float n) {
    auto it = texts_.find(key);
    if (it == texts_.end()) return;
    // The bound itself still counts as a number: -9 for LostGame gives "Lost Game:-9", while -10
    // gives the bare "Lost Game".
    if (n < -9) {
        Send(it->second, std::nullopt);
    } else if (NumberInName(key)) {
        Send(it->second + ":" + FormatNumber(n), std::nullopt);
    } else {
        Send(it->second, n);
    }
}

void Analytics::SendTeamEvent(const std::string& teamName) {
    Send("Selected Team:" + teamName, std::nullopt);
}

void Analytics::SendTeamUnlockedEvent(const std::string& teamName) {
    Send("Unlocked Teams:" + teamName, std::nullopt);
}

void Analytics::Send(const std::string& name, std::optional<float> value) {
    if (service_ != nullptr) service_->DesignEvent(name, value);
}
