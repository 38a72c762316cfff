/*
 * Tests HttpClient against a local TimeServer whose flags make it answer wrongly, late or not at
 * all. Most requests go through GetAsync, which turns the callback into a blocking call and checks
 * that it ran on another thread. Time limits in the tests are set below the server's delays, so a
 * pass shows that the client gave up by itself and did not just wait for the answer.
 */
#include "engine/net/HttpClient.h"

#include "TimeServer.h"

#include <curl/curl.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <arpa/inet.h>
#include <chrono>
#include <future>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

using engine::HttpClient;
using engine::HttpRequest;
using engine::HttpResponse;
using namespace std::chrono_literals;

HttpResponse GetAsync(HttpClient& client, HttpRequest request) {
    std::promise<HttpResponse> got;
    auto future = got.get_future();
    std::thread::id caller = std::this_thread::get_id();
    bool onWorker = false;
    // The lambda refers to locals of this function. onWorker is written before set_value, which
    // makes the write visible to the thread waiting on the future.
    client.Get(std::move(request), [&](HttpResponse r) {
        onWorker = std::this_thread::get_id() != caller;
        got.set_value(std::move(r));
    });
    // Longer than the timeouts the tests pass in, so a slow request ends by its own limit first.
    EXPECT_EQ(future.wait_for(20s), std::future_status::ready);
    EXPECT_TRUE(onWorker);
    return future.get();
}

// A loopback port nobody listens on.
int FreePort() {
    int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // The port in a is still 0, so the kernel picks a free one, which getsockname then reads back.
    bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a);
    socklen_t len = sizeof a;
    getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len);
    // Once closed, the port has no listener and a connection to it is refused.
    close(fd);
    return ntohs(a.sin_port);
}

TEST(HttpClientTest, TimeAnswerFromTheLocalService) {
    mktest::TimeServer server({"--utc-offset", "-05:00", "--shift-seconds", "3600"});
    ASSERT_TRUE(server.Running()) << mktest::TimeServer::BinaryPath();
    HttpClient client;
    auto r = GetAsync(client, {server.BaseUrl() + "/api/ip", 5s});
    ASSERT_TRUE(r.Ok()) << r.error;
    EXPECT_EQ(r.status, 200);
    auto json = nlohmann::json::parse(r.body);
    auto now = std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
    // The server was told to run 3600 seconds ahead; 5 seconds of slack cover the request and
    // rounding to whole seconds.
    EXPECT_NEAR(static_cast<double>(json["unixtime"].get<long long>()), static_cast<double>(now + 3600), 5.0);
    EXPECT_EQ(json["utc_offset"], "-05:00");

    auto missing = GetAsync(client, {server.BaseUrl() + "/nothing", 5s});
    // An answer with an error status keeps its status, but Ok() is false.
    EXPECT_EQ(missing.status, 404);
    EXPECT_FALSE(missing.Ok());
}

TEST(HttpClientTest, FailuresAreReportedNotThrown) {
    struct Case {
        const char* what;
        std::vector<std::string> flags;
        std::chrono::milliseconds timeout;
        long status; // expected status (0: no answer)
        bool ok;     // a 2xx answer arrived (what it holds is the reader's business)
    };
    const Case cases[] = {
        {"error status", {"--fail-status", "500"}, 5s, 500, false},
        {"garbage body", {"--garbage"}, 5s, 200, true},
        {"dropped", {"--drop"}, 5s, 0, false},
        {"too slow", {"--delay-ms", "3000"}, 300ms, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        mktest::TimeServer server(c.flags);
        ASSERT_TRUE(server.Running());
        HttpClient client;
        auto start = std::chrono::steady_clock::now();
        auto r = GetAsync(client, {server.BaseUrl() + "/api/ip", c.timeout});
        // Below the 3000 ms delay of the "too slow" case, which can therefore pass only through
        // its 300 ms timeout.
        EXPECT_LT(std::chrono::steady_clock::now() - start, 2500ms);
        EXPECT_EQ(r.Ok(), c.ok);
        EXPECT_EQ(r.status, c.status);
        if (c.status == 0) EXPECT_FALSE(r.error.empty());
        else EXPECT_TRUE(r.error.empty()) << r.error;
        // Also holds for failed requests: an empty body is not valid JSON.
        EXPECT_FALSE(nlohmann::json::accept(r.body)); // none of these holds a time
    }
}

TEST(HttpClientTest, RefusedUrlsAndOversizedAnswers) {
    HttpClient client;
    auto refused = GetAsync(client, {"http://127.0.0.1:" + std::to_string(FreePort()) + "/api/ip", 2s});
    EXPECT_EQ(refused.status, 0);
    EXPECT_FALSE(refused.error.empty());

    // The first two name schemes that Fetch does not allow; the last cannot be fetched as a URL.
    // Each must come back as an error, not as an exception.
    for (const char* url : {"file:///etc/passwd", "ftp://127.0.0.1/x", "not a url"}) {
        auto r = GetAsync(client, {url, 2s});
        EXPECT_FALSE(r.Ok()) << url;
        EXPECT_FALSE(r.error.empty()) << url;
        EXPECT_TRUE(r.body.empty()) << url;
    }

    mktest::TimeServer server;
    ASSERT_TRUE(server.Running());
    // The third value is maxBodyBytes, set far below the size of a time answer. The message
    // checked below is the one Fetch builds from this limit.
    HttpRequest small{server.BaseUrl() + "/api/ip", 5s, 16};
    auto r = GetAsync(client, small);
    EXPECT_FALSE(r.Ok());
    EXPECT_NE(r.error.find("longer than 16"), std::string::npos) << r.error;
}

TEST(HttpClientTest, RedirectsOfHttpsRequestsStayOnHttps) {
    struct Case {
        const char* url;
        const char* protocols;
    } cases[] = {
        {"https://time.example/api/ip", "https"},
        {"HTTPS://time.example/api/ip", "https"},
        {"https://127.0.0.1:8443", "https"},
        {"http://time.example/api/ip", "http,https"},
        {"time.example/api/ip", "http,https"},  // libcurl guesses http
        {"", "http,https"},                     // not fetched at all
    };
    // Used only to see whether libcurl accepts each list; nothing is fetched.
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(), &curl_easy_cleanup);
    ASSERT_TRUE(curl);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        const char* protocols = HttpClient::RedirectProtocols(c.url);
        EXPECT_STREQ(protocols, c.protocols);
        // libcurl takes the list as it is.
        EXPECT_EQ(curl_easy_setopt(curl.get(), CURLOPT_REDIR_PROTOCOLS_STR, protocols), CURLE_OK);
    }
}

TEST(HttpClientTest, DestroyingTheClientAbortsWithoutCallbacks) {
    mktest::TimeServer server({"--delay-ms", "5000"});
    ASSERT_TRUE(server.Running());
    std::atomic<int> calls{0};
    auto start = std::chrono::steady_clock::now();
    {
        HttpClient client;
        client.Get({server.BaseUrl() + "/api/ip", 10s}, [&](HttpResponse) { ++calls; });
        client.Get({server.BaseUrl() + "/api/ip", 10s}, [&](HttpResponse) { ++calls; });
        // Gives the worker time to start the first request, so the destructor has to abort a
        // running transfer as well as drop a queued one.
        std::this_thread::sleep_for(200ms);
        EXPECT_EQ(client.Pending(), 2u);
    }
    // The server answers after 5 seconds, so less than 3 means the transfer was cut off.
    EXPECT_LT(std::chrono::steady_clock::now() - start, 3s);
    // The destructor has joined the worker by now, so the count can no longer change.
    EXPECT_EQ(calls.load(), 0);
}

} // namespace
