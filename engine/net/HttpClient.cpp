/*
 * Runs HTTP GETs through libcurl, one at a time, on a worker thread that starts with the first
 * request. Get queues a job and wakes Run, which fetches it and hands the response to the job's
 * callback. mutex_ guards queue_, running_ and stop_; it is free during the fetch and the
 * callback. The destructor sets stop_, which reaches a running transfer through libcurl's progress
 * callback.
 */
#include "engine/net/HttpClient.h"

#include "engine/base/Debug.h"

#include <curl/curl.h>

#include <atomic>
#include <memory>

namespace engine {
namespace {

void GlobalInit() {
    // curl_global_init is not thread-safe; once per process, before any worker uses curl.
    static const CURLcode code = curl_global_init(CURL_GLOBAL_DEFAULT);
    (void)code;
}

// State of one Fetch, living on its stack; libcurl passes its address to both callbacks below.
struct Transfer {
    std::string body;
    std::size_t limit = 0;
    bool tooLarge = false;
    const std::function<bool()>* aborted = nullptr;
};

std::size_t OnData(char* data, std::size_t size, std::size_t count, void* user) {
    auto* t = static_cast<Transfer*>(user);
    std::size_t n = size * count;
    // Checked before appending, so body never outgrows the limit: with a limit of 16 and 10 bytes
    // held, 6 more fit and 7 are refused.
    if (t->body.size() + n > t->limit) {
        t->tooLarge = true;
        return 0; // stops the transfer
    }
    t->body.append(data, n);
    return n;
}

int OnProgress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    auto* t = static_cast<Transfer*>(user);
    // The middle test skips an empty function, Fetch's default, whose call would throw through
    // libcurl. A result of 1 aborts the transfer.
    return (t->aborted && *t->aborted && (*t->aborted)()) ? 1 : 0;
}

} // namespace

const char* HttpClient::RedirectProtocols(const std::string& url) {
    // The scheme as libcurl itself reads the URL (any case, or guessed when missing).
    std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> u(curl_url(), &curl_url_cleanup);
    char* scheme = nullptr;
    bool https = u && curl_url_set(u.get(), CURLUPART_URL, url.c_str(), CURLU_GUESS_SCHEME) == CURLUE_OK &&
                 curl_url_get(u.get(), CURLUPART_SCHEME, &scheme, 0) == CURLUE_OK && scheme &&
                 std::string_view(scheme) == "https";
    curl_free(scheme);
    // An answer asked for over TLS must not be taken from a plain connection.
    return https ? "https" : "http,https";
}

HttpResponse HttpClient::Fetch(const HttpRequest& request, const std::function<bool()>& aborted) {
    GlobalInit();
    HttpResponse response;
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(), &curl_easy_cleanup);
    if (!curl) {
        response.error = "cannot start an HTTP transfer";
        return response;
    }
    Transfer t;
    t.limit = request.maxBodyBytes;
    t.aborted = &aborted;
    char errbuf[CURL_ERROR_SIZE] = {};
    long timeoutMs = static_cast<long>(request.timeout.count());
    // libcurl takes a timeout of 0 as no limit, so zero and negative values become the shortest
    // real one.
    if (timeoutMs <= 0) timeoutMs = 1;

    CURL* c = curl.get();
    curl_easy_setopt(c, CURLOPT_URL, request.url.c_str());
    // Only web URLs: no file://, no other schemes, also after a redirect.
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(c, CURLOPT_REDIR_PROTOCOLS_STR, RedirectProtocols(request.url));
    curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(c, CURLOPT_MAXREDIRS, 3L);
    curl_easy_setopt(c, CURLOPT_HTTPGET, 1L);
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(c, CURLOPT_TIMEOUT_MS, timeoutMs);
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT_MS, timeoutMs);
    curl_easy_setopt(c, CURLOPT_USERAGENT, "minekeep");
    curl_easy_setopt(c, CURLOPT_ERRORBUFFER, errbuf);
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, &OnData);
    curl_easy_setopt(c, CURLOPT_WRITEDATA, &t);
    // The progress callback is off by default; without this line an abort would go unnoticed until
    // the timeout.
    curl_easy_setopt(c, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(c, CURLOPT_XFERINFOFUNCTION, &OnProgress);
    curl_easy_setopt(c, CURLOPT_XFERINFODATA, &t);

    CURLcode code = curl_easy_perform(c);
    // Error statuses such as 404 also end here, with error left empty; Ok() tells them apart.
    if (code == CURLE_OK) {
        curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &response.status);
        response.body = std::move(t.body);
        return response;
    }
    // Tested first because libcurl itself would only report a failed write.
    if (t.tooLarge) {
        response.error = "answer longer than " + std::to_string(request.maxBodyBytes) + " bytes";
    } else {
        response.error = curl_easy_strerror(code);
        if (errbuf[0]) response.error += std::string(": ") + errbuf;
    }
    return response;
}

HttpClient::HttpClient() = default;

HttpClient::~HttpClient() {
    {
        std::lock_guard lock(mutex_);
        stop_ = true;
        queue_.clear();
    }
    wake_.notify_all();
    // Joined after the lock is released, since Run needs the mutex to see stop_. A callback must
    // not destroy the client: the worker would be joining itself.
    if (worker_.joinable()) worker_.join();
}

void HttpClient::Get(HttpRequest request, Callback done) {
    std::lock_guard lock(mutex_);
    if (stop_) return;
    queue_.push_back(Job{std::move(request), std::move(done)});
    // Started under the lock, so two callers cannot both start a worker.
    if (!worker_.joinable()) worker_ = std::thread([this] { Run(); });
    wake_.notify_one();
}

std::size_t HttpClient::Pending() const {
    std::lock_guard lock(mutex_);
    // A job leaves queue_ and sets running_ under one lock, so it is never missed in between.
    // During its callback it no longer counts.
    return queue_.size() + (running_ ? 1 : 0);
}

void HttpClient::Run() {
    // Locks mutex_ itself, so Fetch must be called without it.
    auto aborted = [this] {
        std::lock_guard lock(mutex_);
        return stop_;
    };
    for (;;) {
        Job job;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return stop_ || !queue_.empty(); });
            if (stop_) return;
            job = std::move(queue_.front());
            queue_.pop_front();
            running_ = true;
        }
        HttpResponse response = Fetch(job.request, aborted);
        {
            std::lock_guard lock(mutex_);
            running_ = false;
            if (stop_) return;
        }
        if (job.done) {
            // An exception leaving the thread would terminate the process; caught here, it costs
            // only this callback and the next job runs.
            try {
                job.done(std::move(response));
            } catch (const std::exception& e) {
                Debug::LogError(std::string("HTTP callback failed: ") + e.what());
            } catch (...) {
                Debug::LogError("HTTP callback failed");
            }
        }
    }
}

} // namespace engine
