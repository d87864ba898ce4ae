/*
 * Converts between tick counts, calendar fields and text, for dates and for lengths of time.
 * Calendar arithmetic is left to std::chrono, whose days count from 1970, so `EpochDay` shifts
 * between that count and the ticks from year 1. Reading goes through a Scanner, which notes a
 * mismatch and carries on, so the parsers check for success once at the end. ParseExact and Format
 * share WalkPattern and therefore agree on the placeholders. The offset of local time is asked of
 * the system for each moment, as it changes with daylight saving.
 */
#include "platform/device/DateTime.h"

#include <fmt/format.h>

#include <array>
#include <chrono>
#include <ctime>

namespace moonvale {
namespace {

namespace chrono = std::chrono;

// Days from 0001-01-01 to 1970-01-01: 719162.
constexpr std::int64_t EpochDay = DateTime::UnixEpoch().ticks() / TimeSpan::TicksPerDay;

chrono::year_month_day CalendarDay(DateTime date) {
    return chrono::sys_days(chrono::days(date.ticks() / TimeSpan::TicksPerDay - EpochDay));
}

// Does not check its input; Assemble asks the result whether it is ok.
chrono::year_month_day CalendarDay(int year, int month, int day) { return chrono::year(year) / month / day; }

// Takes the ticks as UTC whatever the kind says. The offset is positive east of Greenwich and
// includes daylight saving; it is zero if the system cannot convert the moment.
TimeSpan LocalOffsetAt(DateTime utc) {
    const std::time_t seconds = (utc - DateTime::UnixEpoch()).ticks() / TimeSpan::TicksPerSecond;
    std::tm local{};
    return localtime_r(&seconds, &local) ? TimeSpan(local.tm_gmtoff * TimeSpan::TicksPerSecond) : TimeSpan();
}

/// Takes a text apart from the left; after a mismatch `finished` stays false.
class Scanner {
public:
    explicit Scanner(std::string_view text) : rest_(text) {}

    // For optional characters: a miss consumes nothing and is not an error, unlike in Expect.
    bool Skip(char expected) {
        if (!rest_.starts_with(expected))
            return false;
        rest_.remove_prefix(1);
        return true;
    }
    void Expect(char expected) { ok_ = Skip(expected) && ok_; }

    // Takes at most `most` digits and leaves the rest to the next call, so "20240501" read with 4
    // gives 2024. Fewer than `least` marks the whole scan as failed.
    int Digits(std::size_t least, std::size_t most) {
        int value = 0;
        std::size_t count = 0;
        for (; count < most && atDigit(); ++count, rest_.remove_prefix(1))
            value = value * 10 + (rest_.front() - '0');
        ok_ = ok_ && count >= least;
        return value;
    }

    /// The optional decimals of a second.
    TimeSpan Fraction() {
        std::int64_t ticks = 0;
        // Each digit weighs a tenth of the one before: ".25" is 2 * 1000000 + 5 * 100000 ticks.
        // After seven digits the unit is 0, so further ones are consumed without effect.
        if (Skip('.'))
            for (auto unit = TimeSpan::TicksPerSecond / 10; atDigit(); unit /= 10)
                ticks += unit * Digits(1, 1);
        return TimeSpan(ticks);
    }

    bool finished() const { return ok_ && rest_.empty(); }

private:
    bool atDigit() const { return !rest_.empty() && rest_.front() >= '0' && rest_.front() <= '9'; }

    std::string_view rest_;
    bool ok_ = true;
};

// These values index both `Parts` and `Placeholders`, so all three must keep the same order.
enum Part { Year, Month, Day, Hour, Minute, Second, Millisecond, HourOfTwelve, PartCount };
using Parts = std::array<int, PartCount>;
constexpr std::array<std::string_view, PartCount> Placeholders{"yyyy", "MM", "dd", "HH", "mm", "ss", "fff", "hh"};

// Matching respects case, which tells "MM" for months from "mm" for minutes. No placeholder begins
// with another, so their order does not affect the match. A lone "M" is a literal.
void WalkPattern(std::string_view pattern, const auto& onPart, const auto& onLiteral) {
    while (!pattern.empty()) {
        const auto found = std::ranges::find_if(Placeholders, [&](auto name) { return pattern.starts_with(name); });
        if (found == Placeholders.end())
            onLiteral(pattern.front());
        else
            onPart(found - Placeholders.begin(), found->size());
        pattern.remove_prefix(found == Placeholders.end() ? 1 : found->size());
    }
}

// The checks come first because the DateTime constructor makes none of its own. 2023-02-29 is
// refused here and 2024-02-29 passes. Digits gives no negative numbers, so the time needs only
// upper bounds.
std::optional<DateTime> Assemble(const Parts& parts) {
    if (parts[Year] < 1 || !CalendarDay(parts[Year], parts[Month], parts[Day]).ok() || parts[Hour] > 23 ||
        parts[Minute] > 59 || parts[Second] > 59)
        return std::nullopt;
    return DateTime(parts[Year], parts[Month], parts[Day], parts[Hour], parts[Minute], parts[Second]) +
           TimeSpan::FromMilliseconds(parts[Millisecond]);
}

}  // namespace

std::optional<TimeSpan> TimeSpan::Parse(std::string_view text) {
    Scanner scanner(text);
    const bool negative = scanner.Skip('-');
    int days = 0;
    // This may turn out to be the days, hence up to seven digits: 9999999 days are about 8.64e18
    // ticks, which still fits 64 bits.
    int hours = scanner.Digits(1, 7);
    // A point after the first number makes it the days: "1.02:03:04" moves the 1 to `days` and
    // reads 2 as the hours.
    if (scanner.Skip('.'))
        days = std::exchange(hours, scanner.Digits(1, 2));
    scanner.Expect(':');
    const int minutes = scanner.Digits(1, 2);
    scanner.Expect(':');
    const int seconds = scanner.Digits(1, 2);
    const auto span =
        TimeSpan(days * TicksPerDay) + FromSeconds((hours * 60.0 + minutes) * 60 + seconds) + scanner.Fraction();
    if (!scanner.finished() || hours > 23 || minutes > 59 || seconds > 59)
        return std::nullopt;
    // The sign covers the whole length: "-1.02:00:00" is minus 26 hours.
    return negative ? -span : span;
}

std::string TimeSpan::ToString() const {
    // Division and remainder of negative ticks would give every part its own minus sign, so the
    // positive length is written after a single one.
    if (ticks_ < 0)
        return "-" + (-*this).ToString();
    const auto fraction = ticks_ % TicksPerSecond;
    // Days and decimals appear only when they are not zero: 36 hours give "1.12:00:00", and half a
    // second ends in ".5000000".
    return fmt::format("{}{:02}:{:02}:{:02}{}", days() ? fmt::format("{}.", days()) : "", hours(), minutes(), seconds(),
                       fraction ? fmt::format(".{:07}", fraction) : "");
}

// Counts the days from 1970 and shifts them to year 1: 1970-01-02 is day 1 + 719162. The
// constructor it delegates to holds the result within the calendar.
DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind)
    : DateTime((chrono::sys_days(CalendarDay(year, month, day)).time_since_epoch().count() + EpochDay) *
                       TimeSpan::TicksPerDay +
                   ((hour * 60 + minute) * 60 + second) * TimeSpan::TicksPerSecond,
               kind) {}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    Scanner scanner(text);
    Parts parts{};
    TimeSpan fraction;
    parts[Year] = scanner.Digits(4, 4);
    for (auto part : {Month, Day}) {
        scanner.Expect('-');
        parts[part] = scanner.Digits(1, 2);
    }
    if (scanner.Skip('T') || scanner.Skip(' ')) {
        parts[Hour] = scanner.Digits(1, 2);
        scanner.Expect(':');
        parts[Minute] = scanner.Digits(2, 2);
        parts[Second] = scanner.Skip(':') ? scanner.Digits(2, 2) : 0;
        fraction = scanner.Fraction();
    }
    const bool isUtc = scanner.Skip('Z');
    // The sign is kept apart from the amount so that "+00:00" still counts as an offset and gives
    // a local date.
    const int sign = isUtc ? 0 : scanner.Skip('+') ? 1 : scanner.Skip('-') ? -1 : 0;
    int offsetMinutes = 0;
    if (sign != 0) {
        offsetMinutes = scanner.Digits(2, 2) * 60;
        // The colon and the minutes are both optional: "+02:00", "+0200" and "+02" mean the same.
        scanner.Skip(':');
        offsetMinutes += scanner.Digits(0, 2);
    }

    const auto date = Assemble(parts);
    if (!date || !scanner.finished())
        return std::nullopt;
    // Subtracting the offset gives UTC: 13:45+02:00 becomes 11:45. The result has no kind yet,
    // which ToLocalTime takes as UTC.
    const DateTime result((*date + fraction - TimeSpan::FromMinutes(sign * offsetMinutes)).ticks(),
                          isUtc ? DateTimeKind::Utc : DateTimeKind::Unspecified);
    return sign != 0 ? result.ToLocalTime() : result;
}

std::optional<DateTime> DateTime::ParseExact(std::string_view text, std::string_view pattern) {
    Scanner scanner(text);
    // Parts that the pattern does not mention keep these values, so "HH:mm" gives a time on
    // 0001-01-01.
    Parts parts{1, 1, 1};
    WalkPattern(
        pattern,
        [&](auto part, auto width) { parts[part == HourOfTwelve ? Hour : part] = scanner.Digits(width, width); },
        [&](char literal) { scanner.Expect(literal); });
    return scanner.finished() ? Assemble(parts) : std::nullopt;
}

std::string DateTime::ToString() const {
    auto text = fmt::format("{}.{:07}", Format("yyyy-MM-ddTHH:mm:ss"), ticks_ % TimeSpan::TicksPerSecond);
    if (kind_ == DateTimeKind::Utc)
        text += 'Z';
    if (kind_ == DateTimeKind::Local) {
        const auto offset = *this - ToUniversalTime();
        // With an offset of -03:30 both hours and minutes are negative, so the sign is written
        // once and the numbers without it.
        text += fmt::format("{}{:02}:{:02}", offset.ticks() < 0 ? '-' : '+', std::abs(offset.hours()),
                            std::abs(offset.minutes()));
    }
    return text;
}

std::string DateTime::Format(std::string_view pattern) const {
    const auto time = timeOfDay();
    const int millisecond = static_cast<int>(ticks_ / TimeSpan::TicksPerMillisecond % 1000);
    // The last part maps the hour to 1 to 12: 0 gives 12, 12 stays 12 and 13 gives 1.
    const Parts parts{year(),         month(),        day(),       time.hours(),
                      time.minutes(), time.seconds(), millisecond, (time.hours() + 11) % 12 + 1};
    std::string text;
    WalkPattern(
        pattern, [&](auto part, auto width) { text += fmt::format("{:0{}}", parts[part], width); },
        [&](char literal) { text += literal; });
    return text;
}

DateTime DateTime::ToLocalTime() const {
    return kind_ == DateTimeKind::Local ? *this : DateTime(ticks_, DateTimeKind::Local) + LocalOffsetAt(*this);
}

DateTime DateTime::ToUniversalTime() const {
    if (kind_ == DateTimeKind::Utc)
        return *this;
    // The offset belongs to the UTC moment that is being looked for, so a first guess comes before the answer.
    const DateTime guess = *this - LocalOffsetAt(*this);
    // Say the clock goes from +1 to +2 at 01:00 UTC. For 01:30 local, the first lookup reads 01:30
    // as UTC and finds +2, so the guess is 23:30 the day before; there the offset is +1, and the
    // answer is 00:30.
    return DateTime(ticks_, DateTimeKind::Utc) - LocalOffsetAt(guess);
}

int DateTime::year() const { return static_cast<int>(CalendarDay(*this).year()); }

// A chrono month converts only to unsigned, hence the two casts.
int DateTime::month() const { return static_cast<int>(static_cast<unsigned>(CalendarDay(*this).month())); }

int DateTime::day() const { return static_cast<int>(static_cast<unsigned>(CalendarDay(*this).day())); }

}  // namespace moonvale
