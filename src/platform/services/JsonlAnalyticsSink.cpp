#include "platform/services/JsonlAnalyticsSink.h"

#include <cerrno>
#include <cstring>

#include <nlohmann/json.hpp>

#include "platform/services/LocalClock.h"

JsonlAnalyticsSink::JsonlAnalyticsSink(std::string path, const LocalClock* clock)
    : path_(std::move(path)), clock_(clock) {}

JsonlAnalyticsSink::~JsonlAnalyticsSink() {
    if (file_ != nullptr) std::fclose(file_);
}

void JsonlAnalyticsSink::Fail(const char* what) {
    if (!failed_) {
        std::fprintf(stderr, "zintara: analytics file %s: %s (%s); events are not kept\n", path_.c_str(),
                     what, std::strerror(errno));
    }
    failed_ = true;
    if (file_ != nullptr) std::fclose(file_);
    file_ = nullptr;
}

void JsonlAnalyticsSink::DesignEvent(const std::string& name, std::optional<float> value) {
    if (recorder_ != nullptr) recorder_->DesignEvent(name, value);
    if (failed_ || path_.empty()) return;
    if (file_ == nullptr) {
        file_ = std::fopen(path_.c_str(), "a");
        if (file_ == nullptr) {
            Fail("cannot be opened");
            return;
        }
    }
    nlohmann::ordered_json line;
    line["time"] = clock_ != nullptr ? clock_->Now().ToText() : std::string();
    line["name"] = name;
    if (value) {
        line["value"] = *value;
    } else {
        line["value"] = nullptr;
    }
    // Invalid UTF-8 in a team name must not stop the game: replace it rather than throw.
    const std::string text = line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
    if (std::fputs(text.c_str(), file_) == EOF || std::fflush(file_) != 0) Fail("cannot be written");
}
