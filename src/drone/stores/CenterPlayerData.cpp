#include "drone/stores/CenterPlayerData.h"

#include <algorithm>
#include <climits>

#include "engine/storage/Prefs.h"
#include "engine/ui/Text.h"

namespace drone {
namespace {

using engine::DateTime;
using engine::Prefs;

constexpr std::string_view kLastSpinTime = "LastSpinTimeHash";
constexpr std::string_view kLastAdSpinTime = "LastAdSpinTimeHash";
constexpr std::string_view kTimePattern = "yyyy/ MM/ dd/ HH/ mm/ ss";

std::string PiecesKey(int droneIndex) { return "DronePieceHash" + std::to_string(droneIndex); }

DateTime StoredTime(std::string_view key) {
    return DateTime::Parse(Prefs::GetString(key), kTimePattern).value_or(DateTime{1970});
}

}  // namespace

void CenterPlayerData::AddCoin(int amount) {
    userHotel.coinUpgradeAbility = static_cast<int>(std::clamp<int64_t>(int64_t{Coin()} + amount, 0, INT_MAX));
    file.SaveAndReport(userHotel);
}

int CenterPlayerData::GetDronePieces(int droneIndex) const { return Prefs::GetInt(PiecesKey(droneIndex)); }

void CenterPlayerData::AddDronePieces(int droneIndex, int amount) {
    Prefs::SetInt(PiecesKey(droneIndex), GetDronePieces(droneIndex) + amount);
}

DateTime CenterPlayerData::GetLastSpinTime() const { return StoredTime(kLastSpinTime); }
DateTime CenterPlayerData::GetLastAdSpinTime() const { return StoredTime(kLastAdSpinTime); }

void CenterPlayerData::SetLastSpinTime(const DateTime& time) {
    Prefs::SetString(kLastSpinTime, time.Format(kTimePattern));
}

void CenterPlayerData::SetLastAdSpinTime(const DateTime& time) {
    Prefs::SetString(kLastAdSpinTime, time.Format(kTimePattern));
}

void CoinBar::OnLateUpdate() { valText->Set(CenterPlayerData::Instance()->Coin()); }

}  // namespace drone
