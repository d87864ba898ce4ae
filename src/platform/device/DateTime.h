#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace moonvale {

/// A length of time in ticks of 100 ns.
class TimeSpan {
public:
    static constexpr std::int64_t TicksPerMillisecond = 10'000;
    static constexpr std::int64_t TicksPerSecond = 1000 * TicksPerMillisecond;
    static constexpr std::int64_t TicksPerMinute = 60 * TicksPerSecond;
    static constexpr std::int64_t TicksPerHour = 60 * TicksPerMinute;
    static constexpr std::int64_t TicksPerDay = 24 * TicksPerHour;

    constexpr TimeSpan() = default;
    constexpr explicit TimeSpan(std::int64_t ticks) : ticks_(ticks) {}

    static constexpr TimeSpan FromMilliseconds(double value) { return FromUnits(value, TicksPerMillisecond); }
    static constexpr TimeSpan FromSeconds(double value) { return FromUnits(value, TicksPerSecond); }
    static constexpr TimeSpan FromMinutes(double value) { return FromUnits(value, TicksPerMinute); }
    static constexpr TimeSpan FromHours(double value) { return FromUnits(value, TicksPerHour); }
    static constexpr TimeSpan FromDays(double value) { return FromUnits(value, TicksPerDay); }

    /// Reads the form of `ToString`.
    static std::optional<TimeSpan> Parse(std::string_view text);
    /// "[-][d.]hh:mm:ss[.fffffff]".
    std::string ToString() const;

    constexpr std::int64_t ticks() const { return ticks_; }
    constexpr int days() const { return static_cast<int>(ticks_ / TicksPerDay); }
    constexpr int hours() const { return static_cast<int>(ticks_ / TicksPerHour % 24); }
    constexpr int minutes() const { return static_cast<int>(ticks_ / TicksPerMinute % 60); }
    constexpr int seconds() const { return static_cast<int>(ticks_ / TicksPerSecond % 60); }
    constexpr double totalDays() const { return static_cast<double>(ticks_) / TicksPerDay; }
    constexpr double totalHours() const { return static_cast<double>(ticks_) / TicksPerHour; }
    constexpr double totalMinutes() const { return static_cast<double>(ticks_) / TicksPerMinute; }
    constexpr double totalSeconds() const { return static_cast<double>(ticks_) / TicksPerSecond; }
    constexpr double totalMilliseconds() const { return static_cast<double>(ticks_) / TicksPerMillisecond; }

    constexpr auto operator<=>(const TimeSpan&) const = default;
    constexpr TimeSpan operator-() const { return TimeSpan(-ticks_); }
    constexpr TimeSpan operator+(TimeSpan other) const { return TimeSpan(ticks_ + other.ticks_); }
    constexpr TimeSpan operator-(TimeSpan other) const { return TimeSpan(ticks_ - other.ticks_); }
    constexpr TimeSpan operator*(std::int64_t factor) const { return TimeSpan(ticks_ * factor); }
    constexpr TimeSpan& operator+=(TimeSpan other) { return *this = *this + other; }

private:
    /// Lengths come from servers too, so one beyond the calendar is held at a limit that still adds safely to a date.
    static constexpr TimeSpan FromUnits(double value, std::int64_t ticksPerUnit) {
        constexpr double Limit = 4e18;
        const double ticks = value * static_cast<double>(ticksPerUnit) + (value < 0 ? -0.5 : 0.5);
        return TimeSpan(static_cast<std::int64_t>(ticks > Limit ? Limit : ticks > -Limit ? ticks : -Limit));
    }

    std::int64_t ticks_ = 0;
};

enum class DateTimeKind { Unspecified, Utc, Local };

/// A moment of the Gregorian calendar, whatever calendar the device uses, in ticks of 100 ns since 0001-01-01.
/// Comparison and subtraction look at the ticks alone, never at the kind.
class DateTime {
public:
    static constexpr std::int64_t MaxTicks = 3'155'378'975'999'999'999;

    /// The zero date.
    constexpr DateTime() = default;
    constexpr explicit DateTime(std::int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified)
        : ticks_(ticks < 0          ? 0
                 : ticks > MaxTicks ? MaxTicks
                                    : ticks),
          kind_(kind) {}
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
             DateTimeKind kind = DateTimeKind::Unspecified);

    static constexpr DateTime UnixEpoch() { return DateTime(621'355'968'000'000'000, DateTimeKind::Utc); }

    /// Reads ISO 8601: a date, then optionally a time after "T" or a blank. "Z" gives a UTC date, an offset a local
    /// one, neither a date of no kind.
    static std::optional<DateTime> Parse(std::string_view text);
    /// Reads exactly the given `Format` pattern.
    static std::optional<DateTime> ParseExact(std::string_view text, std::string_view pattern);

    /// The round-trip form, "2024-05-01T13:45:00.0000000", followed by "Z" or the offset as the kind asks.
    std::string ToString() const;
    /// Fills yyyy, MM, dd, HH, hh (12-hour), mm, ss and fff; every other character stands for itself.
    std::string Format(std::string_view pattern) const;

    /// A date of no kind counts as UTC.
    DateTime ToLocalTime() const;
    /// A date of no kind counts as local.
    DateTime ToUniversalTime() const;

    constexpr std::int64_t ticks() const { return ticks_; }
    constexpr DateTimeKind kind() const { return kind_; }
    constexpr TimeSpan timeOfDay() const { return TimeSpan(ticks_ % TimeSpan::TicksPerDay); }
    /// The midnight that starts this day.
    constexpr DateTime date() const { return *this - timeOfDay(); }
    int year() const;
    int month() const;
    int day() const;

    constexpr bool operator==(const DateTime& other) const { return ticks_ == other.ticks_; }
    constexpr auto operator<=>(const DateTime& other) const { return ticks_ <=> other.ticks_; }
    constexpr DateTime operator+(TimeSpan span) const { return DateTime(ticks_ + span.ticks(), kind_); }
    constexpr DateTime operator-(TimeSpan span) const { return DateTime(ticks_ - span.ticks(), kind_); }
    constexpr TimeSpan operator-(DateTime other) const { return TimeSpan(ticks_ - other.ticks_); }

private:
    std::int64_t ticks_ = 0;
    DateTimeKind kind_ = DateTimeKind::Unspecified;
};

}  // namespace moonvale
