/*
 * Computes the bank's cash from its level and the moment at which it will be full, so no running
 * amount is stored or updated. Emptying sets that moment one whole filling time ahead, and
 * upgrading pushes it back by the time that the added capacity takes. Both go through
 * SaveDateTime, which keeps the member and the preference in step.
 */
#include "meta/piggy/PiggyBank.h"

#include <utility>

#include "engine/Log.h"
#include "engine/storage/DataTable.h"
#include "engine/storage/Prefs.h"
#include "engine/timing/Clock.h"

namespace meta {
namespace {

using engine::Clock;
using engine::DateTime;
using engine::Prefs;

constexpr std::string_view kFullTimeKey = "LastSavedTime";
constexpr std::string_view kLevelKey = "LevelPiggyBank";

constexpr DateTime kUnixEpoch{1970, 1, 1};
constexpr std::string_view kLocalPattern = "yyyy-MM-ddTHH:mm:ss";
constexpr std::string_view kFraction = ".0000000";

/// Like "2024-03-07T09:05:00.0000000+01:00". The offset keeps the bank true through travel and summer time.
std::string FormatMoment(int64_t time) {
    const DateTime local = Clock::FromUnix(time);
    // Local time read as if it were UTC, less the true time, is the offset in minutes: 09:05
    // against 08:05 gives 60, written "+01:00". The sign is written apart from the digits, so -210
    // becomes "-03:30".
    const int64_t offset = (local.SecondsSince(kUnixEpoch) - time) / 60;
    return fmt::format("{}{}{}{:02}:{:02}", local.Format(kLocalPattern), kFraction, offset < 0 ? '-' : '+',
                       std::abs(offset) / 60, std::abs(offset) % 60);
}

std::optional<int64_t> ParseMoment(std::string_view text) {
    // The sign stands right after the 19 characters of date and time and the 8 of the fraction, at
    // index 27. The fraction itself is not read.
    constexpr size_t kSign = kLocalPattern.size() + kFraction.size();
    if (text.size() <= kSign || (text[kSign] != '+' && text[kSign] != '-')) return std::nullopt;
    const auto local = DateTime::Parse(text.substr(0, kLocalPattern.size()), kLocalPattern);
    const auto offset = DateTime::Parse(text.substr(kSign + 1), "HH:mm");
    if (!local || !offset) return std::nullopt;
    // The offset is taken off again to get back to UTC: 09:05 at +01:00 is 08:05.
    return local->SecondsSince(kUnixEpoch) - (text[kSign] == '-' ? -1 : 1) * offset->SecondsSince({});
}

int64_t SecondsToEarn(int cash) { return int64_t{cash} * PiggyBank::kManySecondToEarnPerCash; }

}  // namespace

const PiggyBankSO& PiggyBankSO::Load() { return engine::Table<PiggyBankSO>("meta/piggy-bank"); }

void PiggyBankSO::Check(engine::FieldVisitor& check) const {
    check.That(cashDefault > 0, "cashDefault", "must be above 0");
    int below = cashDefault;
    for (const PiggyLevel& level : levels) {
        // The exchange hands back the previous capacity while storing this one, so the first level
        // is compared with cashDefault and the rest with their predecessor.
        check.That(level.amountCash > std::exchange(below, level.amountCash), "levels", "must rise in amountCash");
    }
}

// The level is clamped because Current() uses it as an index into a table that may have become
// shorter. A stored moment that doesn't parse leaves the bank as one not yet started.
PiggyBank::PiggyBank()
    : level(std::clamp(Prefs::GetInt(kLevelKey), 0, static_cast<int>(PiggyBankSO::Load().levels.size()))),
      fullTime(ParseMoment(Prefs::GetString(kFullTimeKey))) {}

int PiggyBank::GetCurrentCash() const {
    if (!fullTime) return 0;
    const int limitCash = Current().amountCash;
    // The whole filling time less what is left of it. With a capacity of 1000, filling takes 5000
    // s; 2000 s before the end, 3000 s have passed, which makes 600 cash. The clamp holds the
    // result at capacity once the moment is past.
    const int64_t filledFor = SecondsToEarn(limitCash) - (*fullTime - Clock::UnixNow());
    return static_cast<int>(std::clamp<int64_t>(filledFor / kManySecondToEarnPerCash, 0, limitCash));
}

PiggyLevel PiggyBank::Current() const {
    const PiggyBankSO& table = PiggyBankSO::Load();
    return level == 0 ? PiggyLevel{.amountCash = table.cashDefault} : table.levels[level - 1];
}

std::optional<PiggyLevel> PiggyBank::Next() const {
    const auto& levels = PiggyBankSO::Load().levels;
    return level < std::ssize(levels) ? std::optional(levels[level]) : std::nullopt;
}

int PiggyBank::Empty() {
    const int cash = GetCurrentCash();
    SaveDateTime(Clock::UnixNow() + SecondsToEarn(Current().amountCash));
    return cash;
}

void PiggyBank::Upgrade() {
    const std::optional<PiggyLevel> next = Next();
    if (!fullTime || !next) return;
    // Must come before the level rises, since Current() follows it. From 1000 to 1500 this adds
    // 2500 s, which leaves the cash held unchanged.
    const int64_t extra = SecondsToEarn(next->amountCash - Current().amountCash);
    Prefs::SetInt(kLevelKey, ++level);
    // The time that it has stood full earns nothing.
    const int64_t later = std::max(*fullTime, Clock::UnixNow()) + extra;
    engine::log::Info("Piggy bank level {}: full at {} instead of {}", level, FormatMoment(later),
                      FormatMoment(*fullTime));
    SaveDateTime(later);
}

void PiggyBank::SaveDateTime(int64_t time) {
    fullTime = time;
    const std::string text = FormatMoment(time);
    Prefs::SaveString(kFullTimeKey, text);
    engine::log::Info("DateTime saved: {}", text);
}

}  // namespace meta
