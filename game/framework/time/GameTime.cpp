/*
 * Keeps the game clock as a base time plus the monotonic time passed since it was set. Awake
 * registers the component, fixes the 2000 origin and seeds the base from the device; Start
 * launches GetNetTime, which gets a body from the local service or an HTTP worker and puts it
 * through ParseAnswer. A good answer goes to the callback, normally SynchronousSuccess, which
 * replaces the base and marks the time valid. A failed one is logged and leaves the clock as it
 * was.
 */
#include "framework/time/GameTime.h"

#include <charconv>
#include <cstdio>
#include <limits>
#include <memory>
#include <mutex>
#include <thread>

#include <nlohmann/json.hpp>

#include "engine/base/Debug.h"
#include "engine/base/Json.h"
#include "engine/net/HttpClient.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Device.h"

namespace {

engine::Clock& DeviceClock() { return engine::Device::GetClock(); }

// The number must fill the whole text: "12x", " 12" and "+12" are refused, as from_chars skips
// neither spaces nor a plus. "-5" passes here and is refused by the sign check in ParseAnswer.
std::optional<std::int64_t> ParseInt64(std::string_view text) {
    std::int64_t v = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (ec != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return v;
}

std::string StripPlus(std::string_view text) {
    std::string out;
    for (char c : text)
        if (c != '+') out += c;
    return out;
}

std::string DateTimeText(GameTime::DateTime t) {
    using namespace std::chrono;
    // Floor rather than truncation keeps the time of day from going negative for dates before
    // 1970.
    auto day = floor<days>(t);
    year_month_day ymd{day};
    hh_mm_ss<milliseconds> hms{t - day};
    char buf[32];
    std::snprintf(buf, sizeof buf, "%04d-%02u-%02uT%02d:%02d:%02d", static_cast<int>(ymd.year()),
                  static_cast<unsigned>(ymd.month()), static_cast<unsigned>(ymd.day()),
                  static_cast<int>(hms.hours().count()), static_cast<int>(hms.minutes().count()),
                  static_cast<int>(hms.seconds().count()));
    return buf;
}

// What the worker thread hands back to the routine.
struct PendingAnswer {
    // Guards both fields below, which the worker writes and the main thread polls.
    std::mutex mutex;
    bool done = false;
    engine::HttpResponse response;
};

}  // namespace

void GameTime::SetBaseUrlOverride(std::string url) { s_baseUrlOverride = std::move(url); }

std::string GameTime::BaseUrl() {
    if (!s_baseUrlOverride.empty()) return s_baseUrlOverride;
    if (GameTime* g = m_gameTime.Get()) return g->baseUrl;
    return std::string(kDefaultBaseUrl);
}

bool GameTime::isValid() {
    // Once set, this stays true until ResetForTests; a later failed query does not clear it.
    if (m_isValid) return true;
    GameTime* g = m_gameTime.Get();
    return g && g->m_debug;
}

std::optional<int> GameTime::ParseOffsetMinutes(std::string_view text) {
    std::string s = StripPlus(text);
    bool negative = !s.empty() && s[0] == '-';
    std::string_view rest = std::string_view(s).substr(negative ? 1 : 0);
    // HH:MM, one or two hour digits.
    std::size_t colon = rest.find(':');
    // The length test demands exactly two minute digits: "8:00" has its colon at 1 and length 4
    // and passes, "08:0" has its colon at 2 and length 4 and fails.
    if (colon == std::string_view::npos || colon == 0 || colon > 2 || rest.size() != colon + 3) return std::nullopt;
    auto digits = [](std::string_view d) {
        for (char c : d)
            if (c < '0' || c > '9') return false;
        return true;
    };
    std::string_view hh = rest.substr(0, colon), mm = rest.substr(colon + 1);
    // Checked before std::stoi, which would accept a sign and throw on letters.
    if (!digits(hh) || !digits(mm)) return std::nullopt;
    int h = std::stoi(std::string(hh)), m = std::stoi(std::string(mm));
    if (h > 23 || m > 59) return std::nullopt;
    int total = h * 60 + m;
    // The sign applies to the whole sum, so "-05:30" gives -330, not -300 + 30.
    return negative ? -total : total;
}

std::optional<GameTime::Answer> GameTime::ParseAnswer(std::string_view body, std::string& reason) {
    // Text that does not parse becomes a null value and is refused by the object check below.
    const nlohmann::json j = engine::ParseJson(body).value_or(nlohmann::json());
    if (!j.is_object()) {
        reason = "answer is not a JSON object";
        return std::nullopt;
    }
    auto ut = j.find("unixtime");
    if (ut == j.end()) {
        reason = "answer has no \"unixtime\"";
        return std::nullopt;
    }
    // The member's text as a whole number (a number or a text holding one).
    std::optional<std::int64_t> seconds;
    if (ut->is_number_integer()) {
        // An unsigned value above INT64_MAX would not survive the conversion to int64, so it is
        // refused first. Numbers written as 1.7e9, or too big for 64 bits, are parsed as floating
        // point and match neither branch.
        if (ut->is_number_unsigned() && ut->get<std::uint64_t>() > static_cast<std::uint64_t>(INT64_MAX))
            seconds = std::nullopt;
        else
            seconds = ut->get<std::int64_t>();
    } else if (ut->is_string()) {
        seconds = ParseInt64(ut->get_ref<const std::string&>());
    }
    if (!seconds) {
        reason = "\"unixtime\" is not a whole number: " + ut->dump();
        return std::nullopt;
    }
    if (*seconds < 0) {
        reason = "\"unixtime\" is negative: " + std::to_string(*seconds);
        return std::nullopt;
    }
    // The game timestamp is 32-bit seconds since 2000; a time it cannot hold is not a real answer.
    constexpr std::int64_t kYear2000Utc = 946684800;
    // The limit works out at 3093995647. The two days taken off leave room for the device zone,
    // which moves the origin: at UTC+8 it lies 28,800 seconds earlier, so the count is that much
    // larger.
    if (*seconds > kYear2000Utc + std::numeric_limits<std::int32_t>::max() - 2 * 86400) {
        reason = "\"unixtime\" is out of range: " + std::to_string(*seconds);
        return std::nullopt;
    }
    auto off = j.find("utc_offset");
    if (off == j.end() || !off->is_string()) {
        reason = "answer has no \"utc_offset\" text";
        return std::nullopt;
    }
    const std::string& offText = off->get_ref<const std::string&>();
    // Checked here so that InitTime, which turns an unreadable offset into 0, gets a readable one
    // from an answer.
    if (!ParseOffsetMinutes(offText)) {
        reason = "\"utc_offset\" is not an offset: " + offText;
        return std::nullopt;
    }
    return Answer{*seconds * 1000, StripPlus(offText)};
}

void GameTime::Awake() {
    m_gameTime = this;
    // The origin is midnight in the device's zone, not at the reported offset: at UTC+8 it is
    // 946684800000 - 28800000 = 946656000000.
    s_year2000 = DateTimeToLongTimeStamp(DateTime{std::chrono::milliseconds(engine::Clock::CivilToMs(2000, 1, 1))});
    // A component that wakes again (the first scene reloaded) keeps a network time it has.
    if (!m_isValid) InitTime(DeviceClock().UtcNowMs(), "08:00");
}

void GameTime::Start() { SynchronousTime(); }

void GameTime::OnDestroy() {
    // The query dies with its component; let the next one start.
    if (ownsRequest_) s_requesting = false;
    // Another component may have registered itself since; its registration must stay.
    if (m_gameTime.Get() == this) m_gameTime.Reset();
}

void GameTime::SynchronousTime() {
    GameTime* g = m_gameTime.Get();
    if (!g) {
        engine::Debug::LogError("GameTime: no time component to query with");
        return;
    }
    if (!g->gameObject().activeInHierarchy()) {
        engine::Debug::LogError("GameTime: the time component is inactive");
        return;
    }
    g->StartCoroutine(g->GetNetTime(&GameTime::SynchronousSuccess));
}

void GameTime::Fail(std::string reason) {
    s_lastError = std::move(reason);
    engine::Debug::LogError("GameTime: " + s_lastError);
}

engine::Routine GameTime::GetNetTime(Callback callback) {
    // Leaves before ownsRequest_ is set, so destroying a component whose query was dropped does
    // not release the running one.
    if (s_requesting) co_return;
    s_requesting = true;
    ownsRequest_ = true;

    if (s_localService) {
        engine::NextFrame frame;  // answers like a fast service: the next frame
        co_await frame;
        // Released before the callback runs, so a query started from there is not dropped.
        s_requesting = false;
        ownsRequest_ = false;
        std::string body = s_localService();
        std::string reason;
        std::optional<Answer> answer = ParseAnswer(body, reason);
        if (!answer) {
            Fail(reason + "\n" + body);
            co_return;
        }
        s_lastError.clear();
        if (callback) callback(answer->timestampMs, answer->utcOffset);
        co_return;
    }
    std::string base = BaseUrl();
    while (!base.empty() && base.back() == '/') base.pop_back();
    engine::HttpRequest request;
    request.url = base + std::string(kPath);
    // Zero, a negative value and NaN all fall back to ten seconds.
    float timeout = timeoutSeconds > 0.0f ? timeoutSeconds : 10.0f;
    request.timeout = std::chrono::milliseconds(static_cast<std::int64_t>(timeout * 1000.0f));
    request.maxBodyBytes = 64 * 1024;

    // Shared with the worker's callback, which may still write its response after the routine has
    // been destroyed.
    auto pending = std::make_shared<PendingAnswer>();
    auto client = std::make_shared<engine::HttpClient>();
    client->Get(request, [pending](engine::HttpResponse r) {
        std::lock_guard<std::mutex> guard(pending->mutex);
        pending->response = std::move(r);
        pending->done = true;
    });
    // A raw pointer is enough here, because pending lives in the routine's frame for as long as
    // the wait does.
    auto isDone = [p = pending.get()] {
        std::lock_guard<std::mutex> guard(p->mutex);
        return p->done;
    };
    if (s_blockingQueries) {
        // Headless frames outrun any network: the answer is awaited in wall time (the request
        // has its own timeout), so a run plays the same however fast its frames go.
        while (!isDone()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // A named awaitable: GCC 12 destroys a temporary's captures twice inside co_await.
    engine::WaitUntil answered{isDone};
    co_await answered;
    s_requesting = false;
    ownsRequest_ = false;

    engine::HttpResponse response;
    {
        std::lock_guard<std::mutex> guard(pending->mutex);
        response = std::move(pending->response);
    }
    if (!response.Ok()) {
        // A transport error has its own text; otherwise the status explains the failure.
        std::string what = !response.error.empty() ? response.error : "HTTP status " + std::to_string(response.status);
        Fail(what + "\n" + response.body);
        co_return;
    }
    std::string reason;
    std::optional<Answer> answer = ParseAnswer(response.body, reason);
    if (!answer) {
        Fail(reason + "\n" + response.body);
        co_return;
    }
    s_lastError.clear();
    if (callback) callback(answer->timestampMs, answer->utcOffset);
    // Comes after the callback, so that Now() already shows the new time.
    if (m_debug) {
        engine::Debug::LogError(response.body);
        engine::Debug::LogError(DateTimeText(Now()));
    }
}

void GameTime::SynchronousSuccess(std::int64_t timestampMs, std::string utcOffset) {
    m_isValid = true;
    InitTime(timestampMs, std::move(utcOffset));
}

// Sets the base time and the stopwatch start together; changing one alone would make the clock
// jump. It does not touch the valid flag, which lets Awake seed the device time without it
// counting as valid.
void GameTime::InitTime(std::int64_t timestampMs, std::string utcOffset) {
    m_timestamp = timestampMs;
    // Must read utcOffset before the next line moves it away.
    s_offsetMinutes = ParseOffsetMinutes(utcOffset).value_or(0);
    m_utc_offset = std::move(utcOffset);
    s_stopwatchStartNs = DeviceClock().MonotonicNs();
}

std::int64_t GameTime::GetCurrentTime() {
    // Elapsed time comes from the monotonic clock, so changing the device's date while the game
    // runs does not move this one.
    return m_timestamp + (DeviceClock().MonotonicNs() - s_stopwatchStartNs) / 1000000;
}

std::int32_t GameTime::CurrentTimeToSeconds() {
    return static_cast<std::int32_t>((GetCurrentTime() - s_year2000) / 1000);
}

GameTime::DateTime GameTime::Now() { return GetDateTime(GetCurrentTime()); }

GameTime::DateTime GameTime::GetDateTime(std::int64_t timestampMs) {
    // At "08:00" this adds 480 * 60000 = 28,800,000 ms.
    return DateTime{std::chrono::milliseconds(timestampMs + static_cast<std::int64_t>(s_offsetMinutes) * 60000)};
}

std::int64_t GameTime::DateTimeToLongTimeStamp(DateTime local) {
    return DeviceClock().LocalToUtcMs(local.time_since_epoch().count());
}

void GameTime::ResetForTests() {
    m_gameTime.Reset();
    s_requesting = false;
    m_isValid = false;
    m_timestamp = 0;
    m_utc_offset = "08:00";
    s_offsetMinutes = 8 * 60;
    // Until the next Awake the origin is 1970, so CurrentTimeToSeconds needs a component to have
    // woken first.
    s_year2000 = 0;
    s_stopwatchStartNs = 0;
    s_baseUrlOverride.clear();
    s_localService = nullptr;
    s_blockingQueries = false;
    s_lastError.clear();
}
