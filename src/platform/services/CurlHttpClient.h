#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/services/HttpClient.h"

// Text downloads with libcurl on a worker thread of their own, so a frame never waits for the
// network. Bounded: an answer that is not 2xx, takes longer than the time limit or is larger than the
// size limit fails, and so does any address that is not http or https.
class CurlHttpClient : public HttpClient {
public:
    struct Limits {
        double seconds = 4;
        size_t maxBytes = 16 * 1024;
    };

    CurlHttpClient();
    explicit CurlHttpClient(Limits limits);
    ~CurlHttpClient() override;

    void Start(const std::string& url) override;
    std::optional<Result> Poll() override;

    // Runs one download on the calling thread (what the worker does).
    static Result Fetch(const std::string& url, Limits limits);

private:
    struct Job;
    Limits limits_;
    std::shared_ptr<Job> job_;
};
