/*
 * Does arithmetic on local date-times and turns them into text and back. The arithmetic goes
 * through Timeline, which counts seconds as if the fields were UTC, so each day has 86400 of them
 * and no daylight saving change shifts a result. Format and Parse walk the pattern from left to
 * right with one shared table of fields.
 */
#include "engine/timing/DateTime.h"

#include <fmt/core.h>

#include <charconv>
#include <chrono>

namespace engine {
namespace {

namespace chrono = std::chrono;

struct Field {
    std::string_view symbol;
    int DateTime::*member;
};

// Case tells MM, the month, from mm, the minute. A symbol's length is also its field's width in
// the text.
constexpr Field kFields[] = {{"yyyy", &DateTime::year}, {"MM", &DateTime::month},  {"dd", &DateTime::day},
                             {"HH", &DateTime::hour},   {"mm", &DateTime::minute}, {"ss", &DateTime::second}};

const Field* FieldAtStartOf(std::string_view pattern) {
    for (const Field& field : kFields) {
        if (pattern.starts_with(field.symbol)) return &field;
    }
    return nullptr;
}

chrono::year_month_day Calendar(const DateTime& moment) {
    return chrono::year(moment.year) / moment.month / moment.day;
}

chrono::sys_seconds Timeline(const DateTime& moment) {
    return chrono::sys_days(Calendar(moment)) + chrono::hours(moment.hour) + chrono::minutes(moment.minute) +
           chrono::seconds(moment.second);
}

bool Within(int value, int min, int max) { return value >= min && value <= max; }

}  // namespace

// The ranges are checked before Calendar runs, since chrono's month and day can't hold every int.
// Its ok() then refuses days that the month lacks, such as 30 February.
bool DateTime::IsValid() const {
    return Within(year, 1, 9999) && Within(month, 1, 12) && Within(day, 1, 31) && Calendar(*this).ok() &&
           Within(hour, 0, 23) && Within(minute, 0, 59) && Within(second, 0, 59);
}

DateTime DateTime::AddSeconds(int64_t seconds) const {
    const chrono::sys_seconds moment = Timeline(*this) + chrono::seconds(seconds);
    // Floor rounds towards the past, so the rest is never negative even before 1970: one second
    // before the epoch is day -1 and second 86399, which gives 23:59:59.
    const auto midnight = chrono::floor<chrono::days>(moment);
    const chrono::year_month_day date(midnight);
    const int ofDay = static_cast<int>((moment - midnight).count());
    return {static_cast<int>(date.year()),
            static_cast<int>(static_cast<unsigned>(date.month())),
            static_cast<int>(static_cast<unsigned>(date.day())),
            ofDay / 3600,
            ofDay / 60 % 60,
            ofDay % 60};
}

int64_t DateTime::SecondsSince(const DateTime& earlier) const { return (Timeline(*this) - Timeline(earlier)).count(); }

std::string DateTime::Format(std::string_view pattern) const {
    std::string text;
    while (!pattern.empty()) {
        const Field* field = FieldAtStartOf(pattern);
        const size_t width = field ? field->symbol.size() : 1;
        // Year 7 under yyyy becomes 0007.
        text += field ? fmt::format("{:0{}}", this->*field->member, width) : std::string(1, pattern.front());
        pattern.remove_prefix(width);
    }
    return text;
}

std::optional<DateTime> DateTime::Parse(std::string_view text, std::string_view pattern) {
    if (text.size() != pattern.size()) return std::nullopt;
    // Fields that the pattern leaves out keep their defaults, so "HH:mm" gives a time on 1 January
    // of year 1.
    DateTime moment;
    for (size_t at = 0; at < pattern.size();) {
        if (const Field* field = FieldAtStartOf(pattern.substr(at))) {
            const char* end = text.data() + at + field->symbol.size();
            // The number must fill its field: "7:" under HH stops after one character and is
            // refused.
            if (std::from_chars(text.data() + at, end, moment.*field->member).ptr != end) return std::nullopt;
            at += field->symbol.size();
        } else if (text[at] == pattern[at]) {
            ++at;
        } else {
            return std::nullopt;
        }
    }
    return moment.IsValid() ? std::optional(moment) : std::nullopt;
}

}  // namespace engine
