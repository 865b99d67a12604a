#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// A local date and time to the second, without a time zone.
struct DateTime {
    int year = 1;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;

    auto operator<=>(const DateTime&) const = default;

    /// Whether the fields name a real moment of the years 1 to 9999.
    bool IsValid() const;
    /// The midnight at which this day began.
    DateTime Date() const { return {year, month, day}; }
    DateTime AddSeconds(int64_t seconds) const;
    DateTime AddDays(int days) const { return AddSeconds(int64_t{days} * 86400); }
    int64_t SecondsSince(const DateTime& earlier) const;
    /// How many midnights have passed since `earlier`.
    int DaysSince(const DateTime& earlier) const {
        return static_cast<int>(Date().SecondsSince(earlier.Date()) / 86400);
    }

    /// A pattern holds the fields yyyy, MM, dd, HH, mm and ss; anything else stands for itself.
    static constexpr std::string_view kDefaultPattern = "yyyy-MM-dd HH:mm:ss";
    std::string Format(std::string_view pattern = kDefaultPattern) const;
    /// Nothing when the text doesn't follow the pattern or names no real moment.
    static std::optional<DateTime> Parse(std::string_view text, std::string_view pattern = kDefaultPattern);
};

}  // namespace engine
