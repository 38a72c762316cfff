#pragma once
// HTTP GET on a worker thread (libcurl). The answer is handed to a callback that runs on the
// worker thread; callers that touch game state post it on to the main thread themselves.
//
// Requests run one after another in the order given. Destroying the client aborts the request
// in flight and drops those still queued: their callbacks are not called.
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

namespace engine {

struct HttpRequest {
    std::string url;
    std::chrono::milliseconds timeout{10000};
    // Longer answers are refused; a time answer is a few hundred bytes.
    std::size_t maxBodyBytes = 1024 * 1024;
};

struct HttpResponse {
    long status = 0;    // HTTP status; 0 when no answer came
    std::string body;   // the answer's body (also for error statuses)
    std::string error;  // why no answer came (network, timeout, refused URL); empty otherwise

    // An answer arrived and its status is 2xx.
    bool Ok() const { return error.empty() && status >= 200 && status < 300; }
};

class HttpClient {
public:
    using Callback = std::function<void(HttpResponse)>;

    HttpClient();
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    // Queues a GET; returns at once.
    void Get(HttpRequest request, Callback done);
    // Requests queued or running.
    std::size_t Pending() const;

    // One GET on the calling thread. Only http and https URLs are fetched; redirects are
    // followed (up to 3), but never from https to plain http.
    static HttpResponse Fetch(const HttpRequest& request, const std::function<bool()>& aborted = {});
    // The schemes (libcurl's list form) a redirect of a request for `url` may lead to.
    static const char* RedirectProtocols(const std::string& url);

private:
    struct Job {
        HttpRequest request;
        Callback done;
    };
    void Run();

    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<Job> queue_;
    bool running_ = false; // a job is being fetched
    bool stop_ = false;
    std::thread worker_;
};

} // namespace engine
