/*
 * Every time query goes through one installed Clock pointer. It starts at a SystemClock that reads
 * CLOCK_REALTIME, converts with localtime_r and sleeps with nanosleep. SetClock swaps the pointer,
 * and the free functions forward to whichever clock is installed. ManualClock keeps a Timestamp,
 * moved by Set, ShiftCalendar and Advance, and a separate monotonic counter. It converts with
 * gmtime_r, so its local time is UTC.
 */
#include "platform/Clock.h"

#include <cerrno>
#include <ctime>
#include <time.h>

namespace plat {
namespace {

std::optional<LocalTime> FromTm(const std::tm* tm, int milliseconds) {
    if (!tm)
        return std::nullopt;
    LocalTime lt;
    lt.year = tm->tm_year + 1900;
    lt.month = tm->tm_mon + 1;
    lt.day = tm->tm_mday;
    // tm_wday counts Sunday as 0, so Sunday becomes 1 and Saturday 7.
    lt.weekday = tm->tm_wday + 1;
    lt.hour = tm->tm_hour;
    lt.minute = tm->tm_min;
    lt.second = tm->tm_sec;
    lt.milliseconds = milliseconds;
    return lt;
}

class SystemClock final : public Clock {
public:
    Timestamp Now() override {
        timespec ts{};
        ::clock_gettime(CLOCK_REALTIME, &ts);
        return Timestamp{static_cast<std::int64_t>(ts.tv_sec), static_cast<int>(ts.tv_nsec / 1000000)};
    }
    std::optional<LocalTime> ToLocal(Timestamp t) override {
        std::time_t s = static_cast<std::time_t>(t.seconds);
        std::tm tm{};
        return FromTm(::localtime_r(&s, &tm), t.milliseconds);
    }
    void Sleep(unsigned milliseconds) override {
        timespec req{static_cast<time_t>(milliseconds / 1000),
                     static_cast<long>(milliseconds % 1000) * 1000000L};
        // Sleeps the full time through signals: nanosleep writes the time left back into req, and
        // the loop resumes with it.
        while (::nanosleep(&req, &req) != 0 && errno == EINTR) {
        }
    }
};

SystemClock g_system;

std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
    // Rounds toward negative infinity, unlike /, so FloorDiv(-1, 1000) is -1, not 0.
    return a >= 0 ? a / b : -((-a + b - 1) / b);
}
Clock* g_clock = &g_system;

} // namespace

std::int64_t Clock::MonotonicMilliseconds() {
    timespec ts{};
    ::clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<std::int64_t>(ts.tv_sec) * 1000 + ts.tv_nsec / 1000000;
}

Clock* SetClock(Clock* clock) {
    Clock* previous = g_clock;
    g_clock = clock ? clock : &g_system;
    // Gives null when the system clock was installed, so ScopedClock handing it back to SetClock
    // reinstalls the system clock.
    return previous == &g_system ? nullptr : previous;
}

std::int64_t Time() {
    return g_clock->Now().seconds;
}
Timestamp Now() {
    return g_clock->Now();
}
std::int64_t MonotonicMilliseconds() {
    return g_clock->MonotonicMilliseconds();
}
std::int64_t MonotonicSeconds() {
    return FloorDiv(g_clock->MonotonicMilliseconds(), 1000);
}
std::optional<LocalTime> ToLocal(Timestamp t) {
    return g_clock->ToLocal(t);
}
std::optional<LocalTime> GetLocalTime() {
    return g_clock->ToLocal(g_clock->Now());
}
void Sleep(unsigned milliseconds) {
    g_clock->Sleep(milliseconds);
}

void ManualClock::Set(int year, int month, int day, int hour, int minute, int second, int milliseconds) {
    std::tm tm{};
    tm.tm_year = year - 1900;
    tm.tm_mon = month - 1;
    tm.tm_mday = day;
    tm.tm_hour = hour;
    tm.tm_min = minute;
    tm.tm_sec = second;
    // timegm reads the fields as UTC, matching the gmtime_r in ToLocal, so Set and ToLocal
    // round-trip.
    m_now = Timestamp{static_cast<std::int64_t>(::timegm(&tm)), milliseconds};
}

void ManualClock::ShiftCalendar(std::int64_t milliseconds) {
    const std::int64_t total = m_now.milliseconds + milliseconds;
    // Example: 900 ms plus 250 totals 1150, carry 1, leaving 150. 200 ms minus 500 totals -300,
    // carry -1, leaving 700.
    const std::int64_t carry = FloorDiv(total, 1000);
    m_now.seconds += carry;
    m_now.milliseconds = static_cast<int>(total - carry * 1000);
}

void ManualClock::Advance(std::int64_t milliseconds) {
    ShiftCalendar(milliseconds);
    // Only forward steps move the monotonic reading, which never goes back.
    if (milliseconds > 0)
        m_monotonic += milliseconds;
}

std::optional<LocalTime> ManualClock::ToLocal(Timestamp t) {
    if (m_localFails)
        return std::nullopt;
    std::time_t s = static_cast<std::time_t>(t.seconds);
    std::tm tm{};
    return FromTm(::gmtime_r(&s, &tm), t.milliseconds);
}

} // namespace plat
