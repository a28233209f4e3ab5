// Clocks and sleeps, replaceable by tests.
//
// Everything in the program that asks what time it is, or waits, goes through the installed `Clock`.
// It has two readings: the calendar time (the log's time stamps with milliseconds, the settings page's
// save stamp), which follows the system time wherever the user or the network sets it, and a
// monotonic time that only moves forward with the time that passes (the radio link's time-outs and
// deadlines), so a change of the system time neither stretches nor cuts an interval. Sleeps (the pause
// after closing a port) go through it too. Tests install a `ManualClock` and so check a three-second
// time-out without waiting three seconds, and a change of the system time without changing it.
#pragma once

#include <cstdint>
#include <optional>

namespace plat {

// An instant: seconds since 1970-01-01 UTC and the milliseconds within that second.
struct Timestamp {
    std::int64_t seconds = 0;
    int milliseconds = 0;
};

// A broken-down local time. `weekday` counts from Sunday = 1 to Saturday = 7; `month` is 1..12.
struct LocalTime {
    int year = 0;
    int month = 0;
    int day = 0;
    int weekday = 0;
    int hour = 0;
    int minute = 0;
    int second = 0;
    int milliseconds = 0;
};

class Clock {
public:
    virtual ~Clock() = default;
    // Calendar time.
    virtual Timestamp Now() = 0;
    // Milliseconds since some fixed point in the past, never going back and untouched by changes of
    // the system time. A clock that does not say otherwise reads the system's monotonic clock.
    virtual std::int64_t MonotonicMilliseconds();
    // The local time of an instant; nothing when the conversion fails.
    virtual std::optional<LocalTime> ToLocal(Timestamp t) = 0;
    virtual void Sleep(unsigned milliseconds) = 0;
};

// Installs `clock` (not owned) and returns the one it replaces; null restores the system clock.
Clock* SetClock(Clock* clock);

// Calendar time in whole seconds.
std::int64_t Time();
// The monotonic time, in milliseconds and in whole seconds (what the link's time-outs compare).
std::int64_t MonotonicMilliseconds();
std::int64_t MonotonicSeconds();
Timestamp Now();
std::optional<LocalTime> ToLocal(Timestamp t);
// The local time now; nothing when the conversion fails.
std::optional<LocalTime> GetLocalTime();
void Sleep(unsigned milliseconds);

// A clock that stands still until told to move. Its "local" zone is UTC, so a test that sets
// 2024-05-17 09:41:07.250 reads exactly that back whatever the machine's zone. Time passes with
// `Advance` and `Sleep`, which move both readings; setting the calendar (`Set`, `SetTimestamp`,
// `ShiftCalendar`) is a change of the system time, which leaves the monotonic reading where it is.
// The monotonic reading starts at 0.
class ManualClock : public Clock {
public:
    ManualClock() = default;
    ManualClock(int year, int month, int day, int hour, int minute, int second, int milliseconds = 0) {
        Set(year, month, day, hour, minute, second, milliseconds);
    }

    void Set(int year, int month, int day, int hour, int minute, int second, int milliseconds = 0);
    void SetTimestamp(Timestamp t) { m_now = t; }
    // The system time set forward (or back, for a negative value) by this much.
    void ShiftCalendar(std::int64_t milliseconds);
    // Time passes: both readings move on. A negative value sets the calendar back only, as the
    // monotonic time cannot go back.
    void Advance(std::int64_t milliseconds);
    // While set, `ToLocal` fails (the save stamp's failure path).
    void SetLocalTimeFails(bool fails) { m_localFails = fails; }
    // Total of all sleeps asked for.
    std::int64_t SleptMilliseconds() const { return m_slept; }

    Timestamp Now() override { return m_now; }
    std::int64_t MonotonicMilliseconds() override { return m_monotonic; }
    std::optional<LocalTime> ToLocal(Timestamp t) override;
    void Sleep(unsigned milliseconds) override {
        m_slept += milliseconds;
        Advance(milliseconds);
    }

private:
    Timestamp m_now;
    std::int64_t m_monotonic = 0;
    bool m_localFails = false;
    std::int64_t m_slept = 0;
};

// Installs a clock for the life of a scope and puts the previous one back.
class ScopedClock {
public:
    explicit ScopedClock(Clock* clock) : m_previous(SetClock(clock)) {}
    ~ScopedClock() { SetClock(m_previous); }
    ScopedClock(const ScopedClock&) = delete;
    ScopedClock& operator=(const ScopedClock&) = delete;

private:
    Clock* m_previous;
};

} // namespace plat
