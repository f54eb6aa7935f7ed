#pragma once
// A calendar date and time of day (proleptic Gregorian, years 1 to 9999) in ticks of 100
// nanoseconds since 01/01/0001 00:00:00. It carries no time zone: Now() is the local wall
// clock, UtcNow() the universal one, and differences are taken as the clocks read.
//
// Text form, as the game's original tooling writes it in the invariant culture:
// "MM/dd/yyyy HH:mm:ss". Parse accepts that form and its relatives:
//   M/d/yyyy or yyyy-MM-dd, optionally followed (after spaces, or 'T') by H:mm, H:mm:ss or
//   H:mm:ss.fffffff, optionally followed by AM or PM; surrounding spaces are allowed.
// Parse failure: TryParse returns false, Parse throws FormatError naming the text.

#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/text/TimeSpan.h"

namespace engine::text {

class DateTime {
public:
    static constexpr int64_t kMaxTicks = 3'155'378'975'999'999'999;  // 12/31/9999 23:59:59.9999999

    // 01/01/0001 00:00:00.
    constexpr DateTime() = default;
    // Throws ArgumentOutOfRangeError for a field outside its range (the day within its month).
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
             int millisecond = 0);
    // Throws ArgumentOutOfRangeError outside 0..kMaxTicks.
    static DateTime FromTicks(int64_t ticks);
    static constexpr DateTime MinValue() { return DateTime(); }
    static DateTime MaxValue() { return FromTicks(kMaxTicks); }
    static DateTime Now();
    static DateTime UtcNow();

    static bool TryParse(std::string_view text, DateTime& out);
    static DateTime Parse(std::string_view text);

    constexpr int64_t Ticks() const { return ticks_; }
    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const { return static_cast<int>(ticks_ / TimeSpan::kTicksPerHour % 24); }
    int Minute() const { return static_cast<int>(ticks_ / TimeSpan::kTicksPerMinute % 60); }
    int Second() const { return static_cast<int>(ticks_ / TimeSpan::kTicksPerSecond % 60); }
    int Millisecond() const {
        return static_cast<int>(ticks_ / TimeSpan::kTicksPerMillisecond % 1000);
    }
    DateTime Date() const { return DateTime(ticks_ - ticks_ % TimeSpan::kTicksPerDay, 0); }
    TimeSpan TimeOfDay() const { return TimeSpan(ticks_ % TimeSpan::kTicksPerDay); }

    // The amount is rounded to the nearest millisecond (halves away from zero), as the tooling
    // does. A result outside the calendar, or NaN, throws ArgumentOutOfRangeError.
    DateTime AddSeconds(double seconds) const;
    DateTime AddMilliseconds(double milliseconds) const;
    DateTime AddDays(double days) const;
    // Outside the calendar throws ArgumentOutOfRangeError.
    DateTime operator+(TimeSpan span) const;
    DateTime operator-(TimeSpan span) const;
    // Always representable: (later - earlier).TotalSeconds(), .TotalDays().
    TimeSpan operator-(DateTime other) const { return TimeSpan(ticks_ - other.ticks_); }

    constexpr auto operator<=>(const DateTime&) const = default;

    // Formats: "" or "G" MM/dd/yyyy HH:mm:ss, "d" MM/dd/yyyy, "T" HH:mm:ss,
    // "s" yyyy-MM-ddTHH:mm:ss, "o" yyyy-MM-ddTHH:mm:ss.fffffff. Others throw FormatError.
    std::string ToString(std::string_view format = {}) const;
    void AppendTo(std::string& out, std::string_view format) const;

private:
    // Unchecked: the caller guarantees the range.
    constexpr DateTime(int64_t ticks, int) : ticks_(ticks) {}
    DateTime AddUnits(double value, double millisecondsPerUnit, const char* unit) const;
    void Civil(int& year, int& month, int& day) const;

    int64_t ticks_ = 0;
};

}  // namespace engine::text
