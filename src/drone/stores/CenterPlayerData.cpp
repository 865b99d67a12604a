/*
 * Stores the player's coins, drone pieces and spin times, and does the sums for the wait between
 * spins. Coins go into the user record through its file, while pieces and times go into Prefs
 * under keys of their own. Times are kept as text, written and read back with one shared pattern.
 */
#include "drone/stores/CenterPlayerData.h"

#include <fmt/format.h>

#include "engine/Log.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Text.h"
#include "foundation/core/RunningMode.h"

namespace drone {
namespace {

using engine::DateTime;
using engine::Prefs;

constexpr std::string_view kLastSpinTime = "LastSpinTimeHash";
constexpr std::string_view kLastAdSpinTime = "LastAdSpinTimeHash";
// Stored times are read with this as well as written with it, so after a change to it the old
// texts would no longer parse and would count as kNever.
constexpr std::string_view kTimePattern = "yyyy/ MM/ dd/ HH/ mm/ ss";
constexpr DateTime kNever{1970};

std::string PiecesKey(int droneIndex) { return "DronePieceHash" + std::to_string(droneIndex); }

// An empty text means that no time is stored, and gives kNever without a parse.
DateTime StoredTime(std::string_view key, std::string_view logName) {
    const std::string text = Prefs::GetString(key);
    engine::log::Info("{} = {}", logName, text);
    return text.empty() ? kNever : CenterPlayerData::DateTimeFromString(text);
}

}  // namespace

void CenterPlayerData::SaveGemAmount(int total) {
    userHotel.coinUpgradeAbility = total;
    file.SaveAndReport(userHotel);
}

void CenterPlayerData::AddCoin(int amount) {
    int coins = Coin();
    // This works on a copy, because SaveGemAmount is what puts the total into the record and
    // writes it.
    foundation::ChangeBalance(coins, amount);
    SaveGemAmount(coins);
}

int CenterPlayerData::GetDronePieces(int droneIndex) const { return Prefs::GetInt(PiecesKey(droneIndex)); }

void CenterPlayerData::AddDronePieces(int droneIndex, int amount) {
    Prefs::SetInt(PiecesKey(droneIndex), GetDronePieces(droneIndex) + amount);
}

DateTime CenterPlayerData::GetLastSpinTime() const { return StoredTime(kLastSpinTime, "GetLastSpinTime"); }
DateTime CenterPlayerData::GetLastAdSpinTime() const { return StoredTime(kLastAdSpinTime, "GetLastAdSpinTime"); }

void CenterPlayerData::SetLastSpinTime(const DateTime& time) {
    Prefs::SetString(kLastSpinTime, DateTimeToString(time));
}

void CenterPlayerData::SetLastAdSpinTime(const DateTime& time) {
    Prefs::SetString(kLastAdSpinTime, DateTimeToString(time));
}

std::string CenterPlayerData::DateTimeToString(const DateTime& time) {
    std::string text = time.Format(kTimePattern);
    engine::log::Info("DateTimeToString = {}", text);
    return text;
}

DateTime CenterPlayerData::DateTimeFromString(std::string_view dateStr) {
    const DateTime time = DateTime::Parse(dateStr, kTimePattern).value_or(kNever);
    engine::log::Info("DateTimeFromString = {}", time.Format(kTimePattern));
    return time;
}

// The first term is zero or less once newDate has passed oldDate. For a wait of 60 seconds asked
// about 20 seconds after it began, it is -20 + 60 = 40.
int64_t CenterPlayerData::GetTimeSpanLeft(const DateTime& oldDate, const DateTime& newDate, int64_t passSeconds) {
    return oldDate.SecondsSince(newDate) + passSeconds;
}

std::string CenterPlayerData::GetFormattedTime(int64_t seconds) {
    // Each part is cut to its own range, so 93784 seconds, which is a day, 2 hours, 3 minutes and
    // 4 seconds, gives "02:03:04".
    return fmt::format("{:02}:{:02}:{:02}", seconds / 3600 % 24, seconds / 60 % 60, seconds % 60);
}

void CoinBar::OnLateUpdate() { valText->Set(CenterPlayerData::Instance()->Coin()); }

}  // namespace drone
