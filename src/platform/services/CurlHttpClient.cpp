/*
 * Downloads text with libcurl in Run, either on the caller's thread through Fetch or on a detached
 * worker through Start. Each Start makes a new Job, shared by the client and its worker: the
 * worker leaves its result there under the mutex and Poll takes it out. Cancelling only sets the
 * job's atomic flag, which the progress callback reads during the transfer, so no thread is
 * joined.
 */
#include "platform/services/CurlHttpClient.h"

#include <curl/curl.h>

#include <atomic>
#include <mutex>
#include <thread>

namespace {

struct Download {
    std::string body;
    size_t maxBytes = 0;
    bool tooLarge = false;
    const std::atomic<bool>* cancel = nullptr;
};

size_t Write(char* data, size_t size, size_t count, void* user) {
    auto* d = static_cast<Download*>(user);
    const size_t n = size * count;
    // The limit is inclusive: with maxBytes 16384 and 16000 held, 384 more fit and 385 do not.
    // Returning fewer bytes than were handed over makes libcurl abort the transfer.
    if (d->body.size() + n > d->maxBytes) {
        d->tooLarge = true;
        return 0;
    }
    d->body.append(data, n);
    return n;
}

int Progress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    const auto* d = static_cast<Download*>(user);
    return d->cancel != nullptr && d->cancel->load() ? 1 : 0;
}

void GlobalInit() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

bool WebAddress(const std::string& url) {
    return url.rfind("http://", 0) == 0 || url.rfind("https://", 0) == 0;
}

HttpClient::Result Run(const std::string& url, CurlHttpClient::Limits limits,
                       const std::atomic<bool>* cancel) {
    HttpClient::Result r;
    if (!WebAddress(url)) {
        r.error = "not a web address";
        return r;
    }
    CURL* curl = curl_easy_init();
    if (curl == nullptr) {
        r.error = "no download could be started";
        return r;
    }
    Download d;
    d.maxBytes = limits.maxBytes;
    d.cancel = cancel;
    const long ms = static_cast<long>(limits.seconds * 1000);
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    // Redirects are not followed, so a 301 ends in the status branch below as a failure.
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, ms);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, ms);
    // Keeps libcurl from using signals for its timeouts, which do not suit a process with several
    // threads.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    // Refuses an answer whose announced length is too large; Write catches the ones that announce
    // none.
    curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(limits.maxBytes));
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, Write);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &d);
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, Progress);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &d);
    curl_easy_setopt(curl, CURLOPT_USERAGENT, "Zintara");
    const CURLcode code = curl_easy_perform(curl);
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &r.status);
    curl_easy_cleanup(curl);
    // Checked first, because an abort from Write would otherwise be reported as a plain write
    // error.
    if (d.tooLarge || code == CURLE_FILESIZE_EXCEEDED) {
        r.error = "the answer is larger than " + std::to_string(limits.maxBytes) + " bytes";
    } else if (code == CURLE_OPERATION_TIMEDOUT) {
        r.error = "no answer within the time limit";
    } else if (code != CURLE_OK) {
        r.error = curl_easy_strerror(code);
    } else if (r.status < 200 || r.status > 299) {
        r.error = "the server answered " + std::to_string(r.status);
    } else {
        r.ok = true;
        r.body = std::move(d.body);
    }
    return r;
}

}  // namespace

struct CurlHttpClient::Job {
    std::mutex mutex;
    std::optional<Result> result;
    std::atomic<bool> cancel{false};
};

CurlHttpClient::CurlHttpClient() : CurlHttpClient(Limits{}) {}

CurlHttpClient::CurlHttpClient(Limits limits) : limits_(limits) {
    GlobalInit();
}

CurlHttpClient::~CurlHttpClient() {
    // The worker holds its own share of the job: it ends at once and frees it.
    if (job_ != nullptr) job_->cancel = true;
}

HttpClient::Result CurlHttpClient::Fetch(const std::string& url, Limits limits) {
    GlobalInit();
    return Run(url, limits, nullptr);
}

void CurlHttpClient::Start(const std::string& url) {
    // The old worker writes to its own Job, which Poll no longer sees, so a late answer cannot be
    // taken for the new one.
    if (job_ != nullptr) job_->cancel = true;
    job_ = std::make_shared<Job>();
    // Everything is captured by value, so the worker touches no member of the client and may
    // outlive it.
    std::thread([job = job_, url, limits = limits_] {
        Result r = Run(url, limits, &job->cancel);
        const std::lock_guard<std::mutex> lock(job->mutex);
        job->result = std::move(r);
    }).detach();
}

std::optional<HttpClient::Result> CurlHttpClient::Poll() {
    if (job_ == nullptr) return std::nullopt;
    std::optional<Result> r;
    {
        // The lock ends with this block, before job_.reset() can destroy the mutex.
        const std::lock_guard<std::mutex> lock(job_->mutex);
        r = std::move(job_->result);
        job_->result.reset();
    }
    if (r) job_.reset();
    return r;
}
