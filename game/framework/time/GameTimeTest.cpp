/*
 * Tests GameTime from its arithmetic up to whole queries. The arithmetic tests install a FakeClock
 * and feed times in directly; the query tests place a component, run frames and let it ask a local
 * TimeServer process or an in-process function. GameTime's state is static and outlives a
 * component, so the fixture resets it around each test, and tests that loop over several servers
 * reset it again on each pass.
 */
#include "framework/time/GameTime.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <thread>

#include "EngineTest.h"
#include "TimeServer.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Device.h"

namespace {

using namespace std::chrono;
using engine::Clock;

constexpr std::int64_t kHour = 3600 * 1000;

class GameTimeTest : public mktest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Clears what an earlier test may have left in the static members.
        GameTime::ResetForTests();
    }
    void TearDown() override {
        EngineTest::TearDown();
        GameTime::ResetForTests();
        // FakeClock instances are locals of the test bodies, so the device must not keep pointing
        // at one.
        engine::Device::SetClock(nullptr);
    }
    // The component as the first scene carries it; its Start sends the query.
    GameTime* Place(std::function<void(GameTime&)> setup = {}) {
        auto* go = engine::GameObject::Create("GameTime");
        // Inactive while the component is added and set up, so Awake and Start see the settings
        // made by setup and not the defaults.
        go->SetActive(false);
        auto* g = go->AddComponent<GameTime>();
        if (setup) setup(*g);
        go->SetActive(true);
        return g;
    }
    // Frames until the query has come back (real time passes for the worker thread).
    bool RunQuery(double wallSeconds = 5.0) {
        auto end = steady_clock::now() + duration_cast<steady_clock::duration>(duration<double>(wallSeconds));
        // Lets Start send the query first; before that, requesting() is false and would read as a
        // finished query.
        Frames(1);
        while (steady_clock::now() < end) {
            Frames(1);
            // The flag drops on failure too, so true means that the query ended, not that it
            // succeeded.
            if (!GameTime::requesting()) return true;
            std::this_thread::sleep_for(2ms);
        }
        return false;
    }
    static std::int64_t SystemNowMs() {
        return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
    }
    static GameTime::DateTime Local(std::int64_t ms) { return GameTime::DateTime{milliseconds(ms)}; }
};

TEST_F(GameTimeTest, TimestampCountsFrom2000InTheDeviceZone) {
    engine::FakeClock clock(Clock::CivilToMs(2026, 3, 1, 12), 8 * 3600);
    engine::Device::SetClock(&clock);
    Place();
    // Midnight at UTC+8 comes eight hours before midnight UTC.
    EXPECT_EQ(GameTime::year2000(), Clock::CivilToMs(2000, 1, 1) - 8 * kHour);

    // 1999-12-31 16:00 UTC is midnight of 2000-01-01 at UTC+8.
    GameTime::SynchronousSuccess(946656000LL * 1000, "08:00");
    EXPECT_TRUE(GameTime::isValid());
    EXPECT_EQ(GameTime::CurrentTimeToSeconds(), 0);
    clock.AdvanceMs(999);
    // 999 ms is still second 0; the one millisecond added next completes the second.
    EXPECT_EQ(GameTime::CurrentTimeToSeconds(), 0);
    clock.AdvanceMs(1);
    EXPECT_EQ(GameTime::CurrentTimeToSeconds(), 1);

    // Before 2000 the count is negative and truncated toward zero.
    GameTime::InitTime(946656000LL * 1000 - 1500, "08:00");
    // -1500 / 1000 gives -1, where rounding down would give -2.
    EXPECT_EQ(GameTime::CurrentTimeToSeconds(), -1);
}

TEST_F(GameTimeTest, BeforeAnAnswerTheDeviceClockRunsAtPlusEight) {
    const std::int64_t utc = Clock::CivilToMs(2026, 5, 2, 3, 4, 5);
    // The device sits at UTC-3 while the seeded offset is "08:00", so the two zones cannot be
    // confused: Now() follows the offset, the timestamp follows the device.
    engine::FakeClock clock(utc, -3 * 3600);
    engine::Device::SetClock(&clock);
    Place();
    // No frame has run, so the query has not been sent and the time is the one Awake seeded.
    EXPECT_FALSE(GameTime::isValid());
    EXPECT_EQ(GameTime::GetCurrentTime(), utc);
    EXPECT_EQ(GameTime::Now(), Local(utc + 8 * kHour));
    // Midnight of 2000-01-01 at UTC-3 is 03:00 UTC, hence the three hours added to the origin.
    const std::int64_t since2000 = (utc - (Clock::CivilToMs(2000, 1, 1) + 3 * kHour)) / 1000;
    EXPECT_EQ(GameTime::CurrentTimeToSeconds(), since2000);
    clock.AdvanceMs(60000);
    EXPECT_EQ(GameTime::CurrentTimeToSeconds(), since2000 + 60);
}

TEST_F(GameTimeTest, NowIsTheWallClockAtTheReportedOffset) {
    // This clock stands still, so Now() can be compared exactly. No component is needed, since
    // Now() does not use the 2000 origin.
    engine::FakeClock clock(0, 0);
    engine::Device::SetClock(&clock);
    const std::int64_t utc = Clock::CivilToMs(2026, 12, 26, 1, 0);
    struct Case {
        const char* offset;
        std::int64_t shiftMs;
    } cases[] = {{"-05:00", -5 * kHour}, {"05:30", 5 * kHour + 30 * 60000}, {"08:00", 8 * kHour}, {"00:00", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.offset);
        GameTime::SynchronousSuccess(utc, c.offset);
        EXPECT_EQ(GameTime::Now(), Local(utc + c.shiftMs));
        EXPECT_EQ(GameTime::GetDateTime(utc), Local(utc + c.shiftMs));
    }
}

TEST_F(GameTimeTest, AnswersThatCannotBeTrustedAreRefusedWithAReason) {
    struct Case {
        const char* body;
        bool ok;
        std::int64_t ms;
        const char* offset;
    } cases[] = {
        {R"({"unixtime": 1798246800, "utc_offset": "+08:00"})", true, 1798246800000LL, "08:00"},
        {R"({"unixtime": "1798246800", "utc_offset": "-05:00"})", true, 1798246800000LL, "-05:00"},
        {R"({"unixtime": 1798246800, "utc_offset": "+05:30", "extra": [1]})", true, 1798246800000LL, "05:30"},
        {R"({"unixtime": "soon", "utc_offset": "+08:00"})", false, 0, ""},
        {R"({"unixtime": 1.7e9, "utc_offset": "+08:00"})", false, 0, ""},
        {R"({"unixtime": -5, "utc_offset": "+08:00"})", false, 0, ""},
        {R"({"unixtime": "-5", "utc_offset": "+08:00"})", false, 0, ""},
        {R"({"unixtime": 99999999999999999999, "utc_offset": "+08:00"})", false, 0, ""},
        {R"({"unixtime": 9000000000000000, "utc_offset": "+08:00"})", false, 0, ""},
        {R"({"utc_offset": "+08:00"})", false, 0, ""},
        {R"({"unixtime": 1798246800})", false, 0, ""},
        {R"({"unixtime": 1798246800, "utc_offset": "Europe/Paris"})", false, 0, ""},
        {R"({"unixtime": 1798246800, "utc_offset": "+25:00"})", false, 0, ""},
        {R"([1798246800])", false, 0, ""},
        {R"({"unixtime": 17982)", false, 0, ""},
        {"", false, 0, ""},
    };
    // Several refused rows look like numbers: 1.7e9 is floating point in JSON,
    // 99999999999999999999 does not fit 64 bits and is parsed as floating point too, and
    // 9000000000000000 fits but lies past the 32-bit timestamp range. An offset of 25 hours has
    // the right form but too large an hour.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body);
        std::string reason;
        auto a = GameTime::ParseAnswer(c.body, reason);
        // Must stop the test on a mismatch, because the lines below read through the optional.
        ASSERT_EQ(a.has_value(), c.ok) << reason;
        if (c.ok) {
            EXPECT_EQ(a->timestampMs, c.ms);
            EXPECT_EQ(a->utcOffset, c.offset);
        } else {
            EXPECT_FALSE(reason.empty());
        }
    }
}

TEST_F(GameTimeTest, QueryAgainstTheLocalServiceMakesTheTimeValid) {
    for (const char* offset : {"-05:00", "+05:30"}) {
        SCOPED_TRACE(offset);
        GameTime::ResetForTests();
        // The two-hour shift tells the server's time from the device's; the check below allows
        // just three seconds of difference.
        mktest::TimeServer server({"--utc-offset", offset, "--shift-seconds", "7200"});
        ASSERT_TRUE(server.Running()) << mktest::TimeServer::BinaryPath();
        GameTime::SetBaseUrlOverride(server.BaseUrl());
        // The component's own URL leads nowhere useful, so a good answer shows that the override
        // won.
        GameTime* g = Place([](GameTime& t) { t.baseUrl = "http://127.0.0.1:1"; });
        EXPECT_FALSE(GameTime::isValid());
        ASSERT_TRUE(RunQuery());
        EXPECT_TRUE(GameTime::isValid()) << GameTime::LastError();
        EXPECT_TRUE(GameTime::LastError().empty());
        const std::int64_t expected = SystemNowMs() + 7200 * 1000;
        EXPECT_NEAR(static_cast<double>(GameTime::GetCurrentTime()), static_cast<double>(expected), 3000.0);
        std::string want = offset[0] == '+' ? std::string(offset + 1) : std::string(offset);
        EXPECT_EQ(GameTime::utcOffset(), want);
        // Reads the shift from fixed places in the text: for "+05:30" index 2 is 5 and index 4 is
        // 3, giving 18,000,000 + 1,800,000 ms.
        const std::int64_t shift = (offset[0] == '-' ? -1 : 1) * (offset[2] == '5' ? 5 * kHour : 0) +
                                   (offset[4] == '3' ? 30 * 60000 : 0);
        EXPECT_EQ(GameTime::Now(), GameTime::GetDateTime(GameTime::GetCurrentTime()));
        EXPECT_EQ(GameTime::GetDateTime(1000), Local(1000 + shift));
        // Removes this pass's component before the next pass places its own.
        engine::Object::DestroyImmediate(&g->gameObject());
    }
}

TEST_F(GameTimeTest, AnInProcessServiceAnswersTheNextFrameThroughTheSameChecks) {
    engine::FakeClock clock(Clock::CivilToMs(2027, 1, 1, 0, 0, 0), 0);
    engine::Device::SetClock(&clock);
    // 1798761600 is 2027-01-01 00:00 UTC, the moment the fake clock starts at.
    GameTime::SetLocalService([] { return std::string(R"({"unixtime": 1798761600, "utc_offset": "+01:00"})"); });
    GameTime::SetBaseUrlOverride("http://127.0.0.1:1");  // never asked
    Place();
    Frames(1);  // Start asks
    EXPECT_TRUE(GameTime::requesting());
    Frames(1);
    EXPECT_FALSE(GameTime::requesting());
    ASSERT_TRUE(GameTime::isValid()) << GameTime::LastError();
    EXPECT_EQ(GameTime::GetCurrentTime(), 1798761600LL * 1000);
    // The fake clock also drives the monotonic reading, so 90 seconds here move the game time from
    // ...600 to ...690.
    clock.AdvanceMs(90 * 1000);
    EXPECT_EQ(GameTime::GetCurrentTime(), 1798761690LL * 1000);

    // The reset also removes the local service, so the next one has to be set after it.
    GameTime::ResetForTests();
    GameTime::SetLocalService([] { return std::string("not json"); });
    Place();
    Frames(3);
    EXPECT_FALSE(GameTime::isValid());
    EXPECT_FALSE(GameTime::LastError().empty());
}

TEST_F(GameTimeTest, FailedQueriesLeaveTheTimeInvalidAndSayWhy) {
    struct Case {
        const char* what;
        std::vector<std::string> flags;
    } cases[] = {
        {"error status", {"--fail-status", "503"}},
        {"not JSON", {"--garbage"}},
        {"closed without answer", {"--drop"}},
        {"too slow", {"--delay-ms", "3000"}},
        {"negative unixtime", {"--shift-seconds", "-2500000000"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameTime::ResetForTests();
        // Emptied on each pass, so the last entry checked below belongs to this server.
        errors.clear();
        // The shift of -2500000000 seconds takes the present time below zero, so that answer
        // arrives intact and is refused by ParseAnswer.
        mktest::TimeServer server(c.flags);
        ASSERT_TRUE(server.Running());
        GameTime::SetBaseUrlOverride(server.BaseUrl());
        // Half a second is well under the slow server's three, so that case ends by timeout and
        // inside RunQuery's limit.
        GameTime* g = Place([](GameTime& t) { t.timeoutSeconds = 0.5f; });
        const std::int64_t before = GameTime::GetCurrentTime();
        ASSERT_TRUE(RunQuery());
        EXPECT_FALSE(GameTime::isValid());
        EXPECT_FALSE(GameTime::LastError().empty());
        ASSERT_FALSE(errors.empty());
        EXPECT_NE(errors.back().find("GameTime"), std::string::npos);
        // Still on the device clock.
        EXPECT_NEAR(static_cast<double>(GameTime::GetCurrentTime()), static_cast<double>(before), 5000.0);
        // The offset seeded by Awake must survive as well as the time.
        EXPECT_EQ(GameTime::utcOffset(), "08:00");
        engine::Object::DestroyImmediate(&g->gameObject());
    }
}

TEST_F(GameTimeTest, RetryAfterAFailureAndARepeatWakeKeepTheNetworkTime) {
    mktest::TimeServer bad({"--fail-status", "500"});
    // A day ahead and at another offset, so its answer cannot be taken for the device time or the
    // default "08:00".
    mktest::TimeServer good({"--shift-seconds", "86400", "--utc-offset", "+01:00"});
    ASSERT_TRUE(bad.Running() && good.Running());

    GameTime::SetBaseUrlOverride(bad.BaseUrl());
    GameTime* g = Place();
    ASSERT_TRUE(RunQuery());
    EXPECT_FALSE(GameTime::isValid());

    // The loading panel's retry.
    GameTime::SetBaseUrlOverride(good.BaseUrl());
    GameTime::SynchronousTime();
    // True without a frame in between: the routine runs up to its first wait as soon as it is
    // started.
    EXPECT_TRUE(GameTime::requesting());
    GameTime::SynchronousTime();  // dropped while one runs
    ASSERT_TRUE(RunQuery());
    ASSERT_TRUE(GameTime::isValid());
    // Worked out once and used again after the reload, so the failing query in between has to end
    // within the three-second tolerance.
    const double expected = static_cast<double>(SystemNowMs() + 86400LL * 1000);
    EXPECT_NEAR(static_cast<double>(GameTime::GetCurrentTime()), expected, 3000.0);

    // The first scene comes back with a fresh component whose query fails: the time it had stays.
    engine::Object::DestroyImmediate(&g->gameObject());
    GameTime::SetBaseUrlOverride(bad.BaseUrl());
    // Awake finds the time valid and skips InitTime; a new seed would undo the one-day shift and
    // put the offset back to "08:00".
    Place();
    ASSERT_TRUE(RunQuery());
    EXPECT_TRUE(GameTime::isValid());
    EXPECT_NEAR(static_cast<double>(GameTime::GetCurrentTime()), expected, 3000.0);
    EXPECT_EQ(GameTime::utcOffset(), "01:00");
}

TEST_F(GameTimeTest, DestroyingTheComponentMidQueryLetsTheNextOneAsk) {
    mktest::TimeServer slow({"--delay-ms", "1500"});
    ASSERT_TRUE(slow.Running());
    GameTime::SetBaseUrlOverride(slow.BaseUrl());
    GameTime* g = Place();
    // Enough frames for Start to send the query, while the server's 1.5-second delay keeps it
    // unanswered.
    Frames(2);
    ASSERT_TRUE(GameTime::requesting());
    engine::Object::DestroyImmediate(&g->gameObject());
    // OnDestroy released the flag; otherwise GetNetTime would drop the next component's query at
    // once.
    EXPECT_FALSE(GameTime::requesting());

    mktest::TimeServer good;
    GameTime::SetBaseUrlOverride(good.BaseUrl());
    Place();
    ASSERT_TRUE(RunQuery());
    EXPECT_TRUE(GameTime::isValid()) << GameTime::LastError();
}

TEST_F(GameTimeTest, DebugFlagCountsAsValid) {
    GameTime::SetBaseUrlOverride("http://127.0.0.1:1");
    Place([](GameTime& t) { t.m_debug = true; });
    // No frame has run and no answer has come, so the result rests on m_debug of the registered
    // component alone.
    EXPECT_TRUE(GameTime::isValid());
}

}  // namespace
