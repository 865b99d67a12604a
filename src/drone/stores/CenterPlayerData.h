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
    /// Writes the whole record back, unless none could be read: the coins then last only for this run.
    void AddCoin(int amount);

    int GetDronePieces(int droneIndex) const;
    void AddDronePieces(int droneIndex, int amount);

    /// The first moment of 1970 when there has been none.
    engine::DateTime GetLastSpinTime() const;
    engine::DateTime GetLastAdSpinTime() const;
    void SetLastSpinTime(const engine::DateTime& time);
    void SetLastAdSpinTime(const engine::DateTime& time);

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
