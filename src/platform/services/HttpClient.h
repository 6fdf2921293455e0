#pragma once

#include <optional>
#include <string>

// One text download at a time, never blocking the caller: Start asks, Poll answers once it is done.
class HttpClient {
public:
    struct Result {
        // False for anything but a whole 2xx answer within the limits.
        bool ok = false;
        long status = 0;
        std::string body;
        // Why it failed, in a few words (empty when ok).
        std::string error;
    };

    virtual ~HttpClient() = default;
    // Starts a GET of the address; a download still running is left to finish and its answer dropped.
    virtual void Start(const std::string& url) = 0;
    // The answer of the last download started, once; nothing while it runs or when none was started.
    virtual std::optional<Result> Poll() = 0;
};
