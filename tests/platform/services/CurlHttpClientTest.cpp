/*
 * Tests the download client against a small HTTP server that runs inside the test process. The
 * server accepts connections on one thread and answers each on its own, choosing the reply by the
 * request's path. The tests start a download and then poll until a result arrives, as a frame loop
 * would. Between them they cover a good answer, the status, size and time limits, a download
 * replaced by a later one, and addresses the client refuses.
 */
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>

#include "platform/services/CurlHttpClient.h"

namespace {

// A real HTTP server on 127.0.0.1, on a port the system picks, answering by path: "/ok", "/slow"
// (answers after three seconds), "/huge" (a megabyte), "/missing" (404) and "/junk" (binary bytes).
class LocalServer {
public:
    // Port 0 lets the system choose a free port, and getsockname reads back which one it was. The
    // thread starts last, when the socket is listening and port_ is set, so a client may connect
    // as soon as the constructor returns.
    LocalServer() {
        fd_ = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in at{};
        at.sin_family = AF_INET;
        at.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        at.sin_port = 0;
        bind(fd_, reinterpret_cast<sockaddr*>(&at), sizeof at);
        listen(fd_, 8);
        socklen_t len = sizeof at;
        getsockname(fd_, reinterpret_cast<sockaddr*>(&at), &len);
        port_ = ntohs(at.sin_port);
        thread_ = std::thread([this] { Serve(); });
    }
    // The order matters: stop_ is set first, then shutdown wakes the thread blocked in accept, and
    // join waits for it to leave. Joining before the shutdown would wait for a connection that may
    // not come.
    ~LocalServer() {
        stop_ = true;
        shutdown(fd_, SHUT_RDWR);
        close(fd_);
        thread_.join();
    }
    std::string Url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(port_) + path;
    }

private:
    void Serve() {
        while (!stop_) {
            const int client = accept(fd_, nullptr, nullptr);
            if (client < 0) return;
            // A thread per connection keeps "/slow" from holding up the next request. It is
            // detached and may outlive the server, which is why Answer is static and gets nothing
            // but the socket.
            std::thread([client] { Answer(client); }).detach();
        }
    }
    static void Answer(int client) {
        char buffer[2048];
        const ssize_t n = recv(client, buffer, sizeof buffer - 1, 0);
        const std::string request(buffer, n > 0 ? static_cast<size_t>(n) : 0);
        // Skips "GET " and takes the text up to the next space: in "GET /ok HTTP/1.1" that space
        // is at 7, so 7 - 4 = 3 characters give "/ok".
        const std::string path = request.substr(4, request.find(' ', 4) - 4);
        std::string status = "200 OK";
        std::string body;
        if (path == "/ok") {
            body = "TODAY: DOUBLE COINS ALL WEEKEND\n";
        } else if (path == "/slow") {
            std::this_thread::sleep_for(std::chrono::seconds(3));
            body = "TOO LATE";
        } else if (path == "/huge") {
            // 1,048,576 bytes, far above the 16,384 the first test allows.
            body.assign(1 << 20, 'A');
        } else if (path == "/junk") {
            // The cast keeps the low eight bits: i = 0 gives a zero byte and i = 7 gives 259 - 256
            // = 3. The 64 bytes thus include a zero and values above 127.
            for (int i = 0; i < 64; ++i) body += static_cast<char>(i * 37);
        } else {
            status = "404 Not Found";
            body = "no such page";
        }
        const std::string head = "HTTP/1.1 " + status + "\r\nContent-Length: " + std::to_string(body.size()) +
                                 "\r\nConnection: close\r\n\r\n";
        // The client may have hung up already, after its time or size limit; without MSG_NOSIGNAL
        // the write could raise SIGPIPE and end the whole test program.
        send(client, head.data(), head.size(), MSG_NOSIGNAL);
        send(client, body.data(), body.size(), MSG_NOSIGNAL);
        close(client);
    }

    int fd_ = -1;
    int port_ = 0;
    std::atomic<bool> stop_{false};
    std::thread thread_;
};

// Polls as the game does, once a frame, until the answer comes.
HttpClient::Result Await(CurlHttpClient& http, double limitSeconds) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(limitSeconds);
    while (std::chrono::steady_clock::now() < end) {
        if (auto r = http.Poll()) return *r;
        std::this_thread::sleep_for(std::chrono::milliseconds(16));
    }
    // Records a failure without stopping the test; the caller goes on with a default result.
    ADD_FAILURE() << "no answer within " << limitSeconds << " s";
    return {};
}

}  // namespace

TEST(CurlHttpClient, OnlyAWhole2xxAnswerWithinTheLimitsComesBack) {
    LocalServer server;
    CurlHttpClient::Limits limits;
    limits.seconds = 1;
    limits.maxBytes = 16 * 1024;
    CurlHttpClient http(limits);

    http.Start(server.Url("/ok"));
    const HttpClient::Result ok = Await(http, 5);
    EXPECT_TRUE(ok.ok) << ok.error;
    EXPECT_EQ(ok.status, 200);
    EXPECT_EQ(ok.body, "TODAY: DOUBLE COINS ALL WEEKEND\n");

    struct Case {
        const char* path;
        const char* why;
    };
    for (const Case& c : {Case{"/missing", "404"}, Case{"/huge", "larger"}, Case{"/slow", "time limit"}}) {
        http.Start(server.Url(c.path));
        // Waiting up to 5 s leaves room for the client's own 1 s limit to end "/slow", which the
        // server would answer only after 3 s.
        const HttpClient::Result r = Await(http, 5);
        EXPECT_FALSE(r.ok) << c.path;
        EXPECT_TRUE(r.body.empty()) << c.path;
        EXPECT_NE(r.error.find(c.why), std::string::npos) << c.path << ": " << r.error;
    }
    // Binary junk is a 2xx answer: it comes back whole, and the game's own check turns it away.
    http.Start(server.Url("/junk"));
    EXPECT_TRUE(Await(http, 5).ok);
}

TEST(CurlHttpClient, StartNeverWaitsForTheNetworkAndOtherAddressesAreRefused) {
    LocalServer server;
    CurlHttpClient::Limits limits;
    limits.seconds = 1;
    CurlHttpClient http(limits);
    const auto before = std::chrono::steady_clock::now();
    http.Start(server.Url("/slow"));
    // The server is still asleep for 3 s, so an answer here would be wrong; the time check then
    // shows that neither Start nor Poll waited for it.
    EXPECT_FALSE(http.Poll().has_value());
    EXPECT_LT(std::chrono::steady_clock::now() - before, std::chrono::milliseconds(100));

    // A later download replaces the one still running; only its answer comes.
    http.Start(server.Url("/ok"));
    const HttpClient::Result r = Await(http, 5);
    EXPECT_TRUE(r.ok);
    // Poll hands an answer out once, and nothing from the replaced download follows it.
    EXPECT_FALSE(http.Poll().has_value());

    for (const char* address : {"file:///etc/passwd", "ftp://127.0.0.1/", "", "gopher://x"}) {
        http.Start(address);
        // A refused address must still produce a result through Poll; otherwise a caller that
        // polls for the end would wait for ever.
        EXPECT_FALSE(Await(http, 5).ok) << address;
    }
}
