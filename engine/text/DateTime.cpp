/*
 * Converts between ticks, calendar fields, text and the system clock. Text goes through
 * DateReader, which validates the fields before TicksOf turns them into ticks; the way back runs
 * through Civil, which splits ticks into year, month and day. Arithmetic works on ticks alone and
 * checks the range first, because the private constructor that takes ticks checks nothing.
 */
#include "engine/text/DateTime.h"

#include <chrono>
#include <cmath>
#include <ctime>

#include "engine/core/Errors.h"
#include "engine/text/Format.h"
#include "engine/text/NumberFormat.h"
#include "engine/text/QuoteForMessage.h"

namespace engine::text {

namespace {

// Ticks from 01/01/0001 to 01/01/1970: 719'162 days of 864'000'000'000 ticks each.
constexpr int64_t kUnixEpochTicks = 621'355'968'000'000'000;
// Days from 01/01/0001 to 01/01/10000, in milliseconds: no amount added to a date may reach it.
constexpr double kMaxMilliseconds = 3'652'059.0 * 86'400'000.0;

// Days since 01/01/1970 of a proleptic Gregorian date.
constexpr int64_t DaysFromCivil(int64_t year, int month, int day) {
    // Years are counted from March here, so that a leap day comes last: 02/29/2000 becomes day
    // 365, counted from 0, of year 1999.
    year -= month <= 2 ? 1 : 0;
    // Integer division truncates toward zero; taking 399 off a negative year makes it round down,
    // which keeps yearOfEra in 0..399.
    const int64_t era = (year >= 0 ? year : year - 399) / 400;
    const int64_t yearOfEra = year - era * 400;
    // 153 days per five months reproduces the month lengths from March on: April is month 1, and
    // (153 + 2) / 5 = 31 days come before it.
    const int64_t dayOfYear = (153 * (month > 2 ? month - 3 : month + 9) + 2) / 5 + day - 1;
    const int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    // 400 years hold 146'097 days, and 719'468 days separate 03/01/0000, where this count starts,
    // from 01/01/1970.
    return era * 146'097 + dayOfEra - 719'468;
}

// Comes to -719'162. TicksOf subtracts it to count days from year 1, and Civil adds it to go back.
constexpr int64_t kDaysBeforeYearOne = DaysFromCivil(1, 1, 1);

bool IsLeapYear(int year) {
    return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

// The month must be in 1..12, since it indexes the table.
int DaysInMonth(int year, int month) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

bool ValidFields(int year, int month, int day, int hour, int minute, int second) {
    // The month is tested before the day, so DaysInMonth is not reached with an index outside its
    // table.
    return year >= 1 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 &&
           day <= DaysInMonth(year, month) && hour >= 0 && hour <= 23 && minute >= 0 &&
           minute <= 59 && second >= 0 && second <= 59;
}

int64_t TicksOf(int year, int month, int day, int hour, int minute, int second) {
    const int64_t days = DaysFromCivil(year, month, day) - kDaysBeforeYearOne;
    return days * TimeSpan::kTicksPerDay + hour * TimeSpan::kTicksPerHour +
           minute * TimeSpan::kTicksPerMinute + second * TimeSpan::kTicksPerSecond;
}

// Reads the accepted date and time forms; every step fails softly.
class DateReader {
public:
    explicit DateReader(std::string_view text) : text_(text) {}

    // Tries the year-first form, and otherwise starts again at the same place with month/day/year.
    // The result is written only when the whole text was read.
    bool Read(int64_t& ticks) {
        SkipSpaces();
        int year = 0;
        int month = 0;
        int day = 0;
        const size_t start = pos_;
        int first = 0;
        const int firstLength = Digits(first, 4);
        if (firstLength == 4 && Take('-')) {
            year = first;
            // This form needs two digits for month and day; the slash form below also takes one.
            if (Digits(month, 2) != 2 || !Take('-') || Digits(day, 2) != 2) {
                return false;
            }
        } else {
            pos_ = start;
            if (Digits(month, 2) == 0 || !Take('/') || Digits(day, 2) == 0 || !Take('/') ||
                Digits(year, 4) != 4) {
                return false;
            }
        }
        int hour = 0;
        int minute = 0;
        int second = 0;
        int64_t fraction = 0;
        const size_t beforeTime = pos_;
        // Spaces after the date may introduce a time or just end the text. When nothing follows,
        // the position goes back, so a lone 'T' at the end is left over and fails the AtEnd test
        // below, while spaces are skipped again.
        const bool separated = Take('T') || SkipSpaces() > 0;
        if (separated && !AtEnd()) {
            if (!ReadTime(hour, minute, second, fraction)) {
                return false;
            }
        } else {
            pos_ = beforeTime;
        }
        SkipSpaces();
        // The readers above check only digit counts, so a text such as 02/30/2024 gets this far
        // and is refused here.
        if (!AtEnd() || !ValidFields(year, month, day, hour, minute, second)) {
            return false;
        }
        ticks = TicksOf(year, month, day, hour, minute, second) + fraction;
        return true;
    }

private:
    bool ReadTime(int& hour, int& minute, int& second, int64_t& fraction) {
        if (Digits(hour, 2) == 0 || !Take(':') || Digits(minute, 2) != 2) {
            return false;
        }
        if (Take(':')) {
            if (Digits(second, 2) != 2) {
                return false;
            }
            if (Take('.')) {
                // Each digit is worth a tenth of the one before: ".25" adds 2 * 1'000'000 and 5 *
                // 100'000, which is 2'500'000 ticks.
                int64_t scale = TimeSpan::kTicksPerSecond;
                int count = 0;
                while (!AtEnd() && IsDigit(text_[pos_]) && count < 7) {
                    scale /= 10;
                    fraction += (text_[pos_++] - '0') * scale;
                    ++count;
                }
                // A point needs one to seven digits after it. An eighth would be finer than a tick
                // and fails the read rather than being dropped.
                if (count == 0 || (!AtEnd() && IsDigit(text_[pos_]))) {
                    return false;
                }
            }
        }
        const size_t beforeMarker = pos_;
        SkipSpaces();
        const bool am = TakeWord("AM");
        const bool pm = !am && TakeWord("PM");
        if (am || pm) {
            if (hour > 12) {
                return false;
            }
            // The remainder maps 12 to 0 before the afternoon is added: 12 AM gives 0, 12 PM gives
            // 12 and 3 PM gives 15.
            hour = hour % 12 + (pm ? 12 : 0);
        } else {
            pos_ = beforeMarker;
        }
        return true;
    }

    static bool IsDigit(char c) { return c >= '0' && c <= '9'; }
    bool AtEnd() const { return pos_ >= text_.size(); }
    size_t SkipSpaces() {
        const size_t start = pos_;
        while (!AtEnd() && (text_[pos_] == ' ' || text_[pos_] == '\t')) {
            ++pos_;
        }
        return pos_ - start;
    }
    bool Take(char c) {
        if (!AtEnd() && text_[pos_] == c) {
            ++pos_;
            return true;
        }
        return false;
    }
    bool TakeWord(std::string_view word) {
        // The position never passes the end of the text, so this subtraction cannot wrap around.
        if (text_.size() - pos_ < word.size()) {
            return false;
        }
        for (size_t i = 0; i < word.size(); ++i) {
            const char c = text_[pos_ + i];
            // The word must be given in capitals; each letter of the text may be in either case,
            // so "Pm" matches too. The position moves only after a full match, which lets the
            // caller try another word.
            if (c != word[i] && c != word[i] - 'A' + 'a') {
                return false;
            }
        }
        pos_ += word.size();
        return true;
    }
    // Up to `maxCount` digits; returns how many were read. More digits than that fail the read.
    int Digits(int& value, int maxCount) {
        value = 0;
        int count = 0;
        while (!AtEnd() && IsDigit(text_[pos_])) {
            if (count == maxCount) {
                // Zero also means that no digit was found, so callers refuse both cases with one
                // test. Some digits have been consumed by then, and a caller that wants to go on
                // must restore the position.
                return 0;
            }
            value = value * 10 + (text_[pos_++] - '0');
            ++count;
        }
        return count;
    }

    std::string_view text_;
    size_t pos_ = 0;
};

}  // namespace

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second,
                   int millisecond) {
    if (!ValidFields(year, month, day, hour, minute, second) || millisecond < 0 ||
        millisecond > 999) {
        throw ArgumentOutOfRangeError(
            Format("date fields {0}-{1}-{2} {3}:{4}:{5}.{6} (year-month-day "
                   "hour:minute:second.millisecond) are outside the calendar",
                   year, month, day, hour, minute, second, millisecond));
    }
    ticks_ = TicksOf(year, month, day, hour, minute, second) +
             millisecond * TimeSpan::kTicksPerMillisecond;
}

DateTime DateTime::FromTicks(int64_t ticks) {
    if (ticks < 0 || ticks > kMaxTicks) {
        throw ArgumentOutOfRangeError("date ticks " + std::to_string(ticks) + " are outside 0.." +
                                      std::to_string(kMaxTicks));
    }
    // The second argument carries no value; it only selects the private constructor that takes
    // ticks.
    return DateTime(ticks, 0);
}

DateTime DateTime::Now() {
    using namespace std::chrono;
    const auto sinceEpoch = system_clock::now().time_since_epoch();
    // Rounding down rather than toward zero keeps the rest in 0..9'999'999 ticks even for a clock
    // set before 1970.
    const auto whole = floor<seconds>(sinceEpoch);
    const int64_t subSecond =
        duration_cast<duration<int64_t, std::ratio<1, 10'000'000>>>(sinceEpoch - whole).count();
    const std::time_t clock = static_cast<std::time_t>(whole.count());
    std::tm local{};
    // Without a local time the universal one is returned instead of an error.
    if (localtime_r(&clock, &local) == nullptr) {
        return UtcNow();
    }
    // A leap second (tm_sec 60) has no place in this calendar.
    const DateTime date(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour,
                        local.tm_min, local.tm_sec > 59 ? 59 : local.tm_sec);
    // The calendar conversion knows whole seconds only, so the fraction split off above is added
    // back here.
    return DateTime(date.ticks_ + subSecond, 0);
}

DateTime DateTime::UtcNow() {
    using namespace std::chrono;
    const auto ticks = duration_cast<duration<int64_t, std::ratio<1, 10'000'000>>>(
        system_clock::now().time_since_epoch());
    return FromTicks(kUnixEpochTicks + ticks.count());
}

// On failure the output keeps its old value.
bool DateTime::TryParse(std::string_view text, DateTime& out) {
    int64_t ticks = 0;
    if (!DateReader(text).Read(ticks)) {
        return false;
    }
    out = DateTime(ticks, 0);
    return true;
}

DateTime DateTime::Parse(std::string_view text) {
    DateTime value;
    if (!TryParse(text, value)) {
        throw FormatError("cannot read " + QuoteForMessage(text) +
                          " as a date and time (expected MM/dd/yyyy HH:mm:ss)");
    }
    return value;
}

// The inverse of DaysFromCivil. Tick 0 gives z = 306, year 0 and shifted month 10, which come out
// as day 1, month 1, year 1.
void DateTime::Civil(int& year, int& month, int& day) const {
    const int64_t z = ticks_ / TimeSpan::kTicksPerDay + kDaysBeforeYearOne + 719'468;
    const int64_t era = (z >= 0 ? z : z - 146'096) / 146'097;
    const int64_t dayOfEra = z - era * 146'097;
    // The corrections take out the leap days passed so far, so that dividing by 365 gives 0..399.
    // Without the last one, day 146'096, the final day of the era, would give year 400.
    const int64_t yearOfEra =
        (dayOfEra - dayOfEra / 1460 + dayOfEra / 36'524 - dayOfEra / 146'096) / 365;
    const int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const int64_t shiftedMonth = (5 * dayOfYear + 2) / 153;
    day = static_cast<int>(dayOfYear - (153 * shiftedMonth + 2) / 5 + 1);
    // Shifted month 0 is March and 10 is January. January and February then get back the year that
    // DaysFromCivil took off.
    month = static_cast<int>(shiftedMonth < 10 ? shiftedMonth + 3 : shiftedMonth - 9);
    year = static_cast<int>(yearOfEra + era * 400 + (month <= 2 ? 1 : 0));
}

int DateTime::Year() const {
    int year = 0, month = 0, day = 0;
    Civil(year, month, day);
    return year;
}

int DateTime::Month() const {
    int year = 0, month = 0, day = 0;
    Civil(year, month, day);
    return month;
}

int DateTime::Day() const {
    int year = 0, month = 0, day = 0;
    Civil(year, month, day);
    return day;
}

DateTime DateTime::AddUnits(double value, double millisecondsPerUnit, const char* unit) const {
    // The cast below cuts toward zero, so half a millisecond is added away from zero first: 1.5
    // becomes 2.0 and gives 2, -1.5 becomes -2.0 and gives -2.
    const double milliseconds = value * millisecondsPerUnit + (value >= 0 ? 0.5 : -0.5);
    // Written as a negated comparison so that NaN, which compares false, throws too. The limit
    // also keeps the cast and the multiplication by ticks within 64 bits.
    if (!(std::fabs(milliseconds) < kMaxMilliseconds)) {
        throw ArgumentOutOfRangeError(
            Format("cannot add {0} {1} to the date {2}", value, unit, *this));
    }
    return *this + TimeSpan(static_cast<int64_t>(milliseconds) * TimeSpan::kTicksPerMillisecond);
}

DateTime DateTime::AddSeconds(double seconds) const {
    return AddUnits(seconds, 1000.0, "seconds");
}

DateTime DateTime::AddMilliseconds(double milliseconds) const {
    return AddUnits(milliseconds, 1.0, "milliseconds");
}

DateTime DateTime::AddDays(double days) const {
    return AddUnits(days, 86'400'000.0, "days");
}

DateTime DateTime::operator+(TimeSpan span) const {
    // Both terms are bounded (the date by kMaxTicks), so only the range of the sum needs care.
    if (span.Ticks() > kMaxTicks - ticks_ || span.Ticks() < -ticks_) {
        throw ArgumentOutOfRangeError("the date " + ToString() + " plus " + span.ToString() +
                                      " is outside the calendar");
    }
    return DateTime(ticks_ + span.Ticks(), 0);
}

DateTime DateTime::operator-(TimeSpan span) const {
    // A negative span moves the date forward, hence the limit at ticks_ - kMaxTicks. Negating the
    // span and using operator+ would overflow for the smallest 64-bit value.
    if (span.Ticks() < ticks_ - kMaxTicks || span.Ticks() > ticks_) {
        throw ArgumentOutOfRangeError("the date " + ToString() + " minus " + span.ToString() +
                                      " is outside the calendar");
    }
    return DateTime(ticks_ - span.Ticks(), 0);
}

std::string DateTime::ToString(std::string_view format) const {
    std::string out;
    AppendTo(out, format);
    return out;
}

void DateTime::AppendTo(std::string& out, std::string_view format) const {
    // A format longer than one character becomes '?', which the test below refuses before anything
    // is appended.
    const char letter = format.size() == 1 ? format[0] : (format.empty() ? 'G' : '?');
    if (letter != 'G' && letter != 'd' && letter != 'T' && letter != 's' && letter != 'o') {
        throw FormatError("date format \"" + std::string(format) +
                          "\" is not supported (use G, d, T, s or o)");
    }
    int year = 0, month = 0, day = 0;
    Civil(year, month, day);
    const bool iso = letter == 's' || letter == 'o';
    if (letter != 'T') {
        if (iso) {
            AppendZeroPadded(out, year, 4);
            out += '-';
            AppendZeroPadded(out, month, 2);
            out += '-';
            AppendZeroPadded(out, day, 2);
            out += 'T';
        } else {
            AppendZeroPadded(out, month, 2);
            out += '/';
            AppendZeroPadded(out, day, 2);
            out += '/';
            AppendZeroPadded(out, year, 4);
            if (letter == 'd') {
                return;
            }
            out += ' ';
        }
    }
    AppendZeroPadded(out, Hour(), 2);
    out += ':';
    AppendZeroPadded(out, Minute(), 2);
    out += ':';
    AppendZeroPadded(out, Second(), 2);
    if (letter == 'o') {
        out += '.';
        // The ticks within the second are exactly the seven decimals: 2'500'000 is written as
        // .2500000, half a million as .0500000.
        AppendZeroPadded(out, ticks_ % TimeSpan::kTicksPerSecond, 7);
    }
}

}  // namespace engine::text
