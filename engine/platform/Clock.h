#pragma once
// The device clock: UTC wall time, the device's time-zone offset, a steady clock for
// stopwatches, and sleeping. Code that needs the time takes a Clock so that tests can run on a
// FakeClock.
#include <atomic>
#include <cstdint>

namespace engine {

class Clock {
public:
    virtual ~Clock() = default;

    // Milliseconds since 1970-01-01 00:00 UTC.
    virtual std::int64_t UtcNowMs() const = 0;
    // Offset of the device's time zone from UTC at the given instant, in seconds (east positive).
    virtual std::int32_t LocalOffsetSeconds(std::int64_t utcMs) const = 0;
    // Steady nanoseconds from an arbitrary origin; never goes back.
    virtual std::int64_t MonotonicNs() const = 0;
    virtual void SleepNs(std::int64_t ns) = 0;

    std::int32_t LocalOffsetSecondsNow() const { return LocalOffsetSeconds(UtcNowMs()); }
    // The device's wall-clock time now, as milliseconds of a zone-less date-time since 1970-01-01.
    std::int64_t LocalNowMs() const;
    // A device-local, zone-less date-time (milliseconds since 1970-01-01 00:00) as UTC
    // milliseconds. In a gap or overlap of summer time the offset before the change is used.
    std::int64_t LocalToUtcMs(std::int64_t localMs) const;

    // Milliseconds since 1970-01-01 00:00 of a zone-less calendar date and time.
    static std::int64_t CivilToMs(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
};

// The real clock of the machine.
class SystemClock final : public Clock {
public:
    static SystemClock& Instance();
    std::int64_t UtcNowMs() const override;
    std::int32_t LocalOffsetSeconds(std::int64_t utcMs) const override;
    std::int64_t MonotonicNs() const override;
    void SleepNs(std::int64_t ns) override;
};

// A clock that moves only when told to; sleeping advances it. Thread-safe.
class FakeClock final : public Clock {
public:
    explicit FakeClock(std::int64_t utcMs = 0, std::int32_t offsetSeconds = 0)
        : utcNs_(utcMs * 1000000), offset_(offsetSeconds) {}

    void SetUtcMs(std::int64_t utcMs) { utcNs_ = utcMs * 1000000; }
    void SetOffsetSeconds(std::int32_t seconds) { offset_ = seconds; }
    // Moves wall time and the steady clock together.
    void AdvanceMs(std::int64_t ms) { AdvanceNs(ms * 1000000); }
    void AdvanceNs(std::int64_t ns) {
        utcNs_ += ns;
        monoNs_ += ns;
    }

    std::int64_t UtcNowMs() const override { return utcNs_ / 1000000; }
    std::int32_t LocalOffsetSeconds(std::int64_t) const override { return offset_; }
    std::int64_t MonotonicNs() const override { return monoNs_; }
    void SleepNs(std::int64_t ns) override {
        if (ns > 0) AdvanceNs(ns);
    }

private:
    std::atomic<std::int64_t> utcNs_;
    std::atomic<std::int64_t> monoNs_{0};
    std::atomic<std::int32_t> offset_;
};

} // namespace engine
