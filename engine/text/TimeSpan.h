#pragma once
// A signed duration in ticks of 100 nanoseconds, with the custom and standard text formats of
// the game's original tooling.
//
// Custom format fields (the value's sign is never written by them):
//   d..dddddddd  whole days, zero-padded to the field's width
//   h, hh        hours of the day (0-23);  m, mm  minutes (0-59);  s, ss  seconds (0-59)
//   f..fffffff   fractions of a second, truncated to the field's width
//   F..FFFFFFF   likewise, with trailing zeros dropped (nothing when they are all zero)
//   'text' "text" literal text;  \c  the character c;  %c  the single field c
// Any other character is an error: "mm\:ss" writes 65 s as "01:05", "mm:ss" throws.
// One-letter formats are the standard ones: "c" (also "t", "T" and the empty format)
// [-][d.]hh:mm:ss[.fffffff], "g" [-][d:]h:mm:ss[.FFFFFFF], "G" [-]d:hh:mm:ss.fffffff.
// A malformed format throws FormatError naming it.

#include <compare>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

namespace engine::text {

class TimeSpan {
public:
    static constexpr int64_t kTicksPerMillisecond = 10'000;
    static constexpr int64_t kTicksPerSecond = 10'000'000;
    static constexpr int64_t kTicksPerMinute = 60 * kTicksPerSecond;
    static constexpr int64_t kTicksPerHour = 60 * kTicksPerMinute;
    static constexpr int64_t kTicksPerDay = 24 * kTicksPerHour;

    constexpr TimeSpan() = default;
    constexpr explicit TimeSpan(int64_t ticks) : ticks_(ticks) {}

    static constexpr TimeSpan FromTicks(int64_t ticks) { return TimeSpan(ticks); }
    // Rounded to the nearest millisecond (halves away from zero), as the tooling does. NaN throws
    // ArgumentError; a value beyond the range throws ArgumentOutOfRangeError.
    static TimeSpan FromSeconds(double seconds);
    static TimeSpan FromMilliseconds(double milliseconds);
    static TimeSpan FromDays(double days);
    static constexpr TimeSpan Zero() { return TimeSpan(); }
    static constexpr TimeSpan MaxValue() { return TimeSpan(std::numeric_limits<int64_t>::max()); }
    static constexpr TimeSpan MinValue() { return TimeSpan(std::numeric_limits<int64_t>::min()); }

    constexpr int64_t Ticks() const { return ticks_; }
    // Components carry the value's sign: -65 s has Minutes() -1 and Seconds() -5.
    constexpr int Days() const { return static_cast<int>(ticks_ / kTicksPerDay); }
    constexpr int Hours() const { return static_cast<int>(ticks_ / kTicksPerHour % 24); }
    constexpr int Minutes() const { return static_cast<int>(ticks_ / kTicksPerMinute % 60); }
    constexpr int Seconds() const { return static_cast<int>(ticks_ / kTicksPerSecond % 60); }
    constexpr int Milliseconds() const {
        return static_cast<int>(ticks_ / kTicksPerMillisecond % 1000);
    }
    double TotalDays() const { return static_cast<double>(ticks_) / kTicksPerDay; }
    double TotalHours() const { return static_cast<double>(ticks_) / kTicksPerHour; }
    double TotalMinutes() const { return static_cast<double>(ticks_) / kTicksPerMinute; }
    double TotalSeconds() const { return static_cast<double>(ticks_) / kTicksPerSecond; }
    double TotalMilliseconds() const { return static_cast<double>(ticks_) / kTicksPerMillisecond; }

    // Sums, differences and negation beyond the range throw ArgumentOutOfRangeError.
    TimeSpan operator+(TimeSpan other) const;
    TimeSpan operator-(TimeSpan other) const;
    TimeSpan operator-() const;
    TimeSpan Duration() const;  // the absolute value

    constexpr auto operator<=>(const TimeSpan&) const = default;

    std::string ToString(std::string_view format = {}) const;
    void AppendTo(std::string& out, std::string_view format) const;

private:
    int64_t ticks_ = 0;
};

}  // namespace engine::text
