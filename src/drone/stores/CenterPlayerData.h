#pragma once

#include "drone/Forward.h"
#include "engine/timing/DateTime.h"
#include "foundation/save/RecordFile.h"
#include "foundation/save/UserJson.h"

namespace drone {

/// What the player owns in the puzzle. Its coins are the hotel's ability coins, in the shared user record.
class CenterPlayerData : public foundation::SingletonDontDestroyOnLoad<CenterPlayerData> {
public:
    int Coin() const { return userHotel.coinUpgradeAbility; }
    /// Reads the user record again, since another mode may have changed it.
    void LoadDataAbilities() { file.Load(userHotel); }
    /// Sets the total and writes the whole record back, unless none could be read: the coins then last for this run.
    void SaveGemAmount(int total);
    void AddCoin(int amount);

    int GetDronePieces(int droneIndex) const;
    void AddDronePieces(int droneIndex, int amount);

    /// The first moment of 1970 when there has been none.
    engine::DateTime GetLastSpinTime() const;
    engine::DateTime GetLastAdSpinTime() const;
    void SetLastSpinTime(const engine::DateTime& time);
    void SetLastAdSpinTime(const engine::DateTime& time);

    static std::string DateTimeToString(const engine::DateTime& time);
    /// The first moment of 1970 for a text in any other form than DateTimeToString's.
    static engine::DateTime DateTimeFromString(std::string_view dateStr);
    /// The seconds that remain at `newDate` of a wait of `passSeconds` which began at `oldDate`; negative once it is
    /// over.
    static int64_t GetTimeSpanLeft(const engine::DateTime& oldDate, const engine::DateTime& newDate,
                                   int64_t passSeconds);
    /// "hh:mm:ss", without whole days.
    static std::string GetFormattedTime(int64_t seconds);

private:
    void OnFirstFrame() override { LoadDataAbilities(); }

    foundation::RecordFile file{foundation::UserJson::kFileName};
    foundation::UserJson userHotel;
};

/// Keeps a text showing the coins.
class CoinBar : public Component {
public:
    Ref<Text> valText;

private:
    void OnLateUpdate() override;
};

}  // namespace drone
