#pragma once
// The trusted clock of the game. At start-up it asks the time service (GET <base>/api/ip) for
// the current time and the time-zone offset; until an answer arrives it runs on the device
// clock and is not valid. Every stored time of the game is a game timestamp from here: whole
// seconds since 2000-01-01 00:00 of the device's time zone.
//
// The state is process-wide; the component in the first scene only runs the query. Main thread
// only (the HTTP request itself runs on a worker thread and the routine picks the answer up).
#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class GameTime : public engine::Behaviour {
public:
    // A date and time without a zone (what the game shows and compares calendar days with).
    using DateTime = std::chrono::local_time<std::chrono::milliseconds>;
    using Callback = std::function<void(std::int64_t timestampMs, std::string utcOffset)>;

    static constexpr std::string_view kDefaultBaseUrl = "http://worldtimeapi.org";
    static constexpr std::string_view kPath = "/api/ip";

    // Settings of the component (set where the scene is built).
    bool m_debug = false;            // counts as valid; logs the raw answer and the time
    std::string baseUrl{kDefaultBaseUrl};
    float timeoutSeconds = 10.0f;

    // The base URL from the command line (--time-url); wins over the component's setting while
    // not empty.
    static void SetBaseUrlOverride(std::string url);
    // The base URL the next query uses.
    static std::string BaseUrl();
    // Answers queries in-process with the body the service would send (headless runs answer from
    // their simulated clock, so a run that plays days in seconds sees the days pass). Empty: HTTP.
    using LocalService = std::function<std::string()>;
    static void SetLocalService(LocalService service) { s_localService = std::move(service); }
    // Queries hold the frame until their answer (or timeout): headless runs, whose frames would
    // otherwise race past any network answer.
    static void SetBlockingQueries(bool on) { s_blockingQueries = on; }

    static GameTime* Instance() { return m_gameTime.Get(); }
    static bool requesting() { return s_requesting; }
    static bool isValid();
    // Why the last query failed; empty after a good answer.
    static const std::string& LastError() { return s_lastError; }

    // Starts a query on the registered component (the loading panel's retry calls it too).
    static void SynchronousTime();
    // The query; the callback gets the answer. A query while one runs ends at once.
    engine::Routine GetNetTime(Callback callback);
    static void SynchronousSuccess(std::int64_t timestampMs, std::string utcOffset);
    static void InitTime(std::int64_t timestampMs, std::string utcOffset);

    // Milliseconds since 1970-01-01 00:00 UTC on the game clock.
    static std::int64_t GetCurrentTime();
    // The game timestamp: whole seconds since 2000-01-01 00:00 device-local, truncated.
    static std::int32_t CurrentTimeToSeconds();
    // Wall-clock date and time at the reported offset.
    static DateTime Now();
    static DateTime GetDateTime(std::int64_t timestampMs);
    // A device-local date and time as milliseconds since 1970-01-01 00:00 UTC.
    static std::int64_t DateTimeToLongTimeStamp(DateTime local);
    static std::int64_t year2000() { return s_year2000; }
    static const std::string& utcOffset() { return m_utc_offset; }

    struct Answer {
        std::int64_t timestampMs = 0;
        std::string utcOffset;  // without "+"
    };
    // Reads the service's JSON answer; nothing (with the reason) when it is unusable.
    static std::optional<Answer> ParseAnswer(std::string_view body, std::string& reason);
    // "08:00", "-05:00", "+05:30" -> minutes east of UTC.
    static std::optional<int> ParseOffsetMinutes(std::string_view text);

    // Back to the state before any component woke (tests).
    static void ResetForTests();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    static void Fail(std::string reason);

    static inline engine::Ref<GameTime> m_gameTime;
    static inline bool s_requesting = false;
    static inline bool m_isValid = false;
    static inline std::int64_t m_timestamp = 0;
    static inline std::string m_utc_offset = "08:00";
    static inline int s_offsetMinutes = 8 * 60;
    static inline std::int64_t s_year2000 = 0;
    static inline std::int64_t s_stopwatchStartNs = 0;
    static inline std::string s_baseUrlOverride;
    static inline LocalService s_localService;
    static inline bool s_blockingQueries = false;
    static inline std::string s_lastError;

    bool ownsRequest_ = false;
};
