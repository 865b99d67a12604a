#pragma once

#include <string>

#include "pool/state/Saved.h"
#include "pool/tables/PoolTables.h"

namespace pool {

/// One upgrade of one sunbed: paying the UpgradePointController below it opens the choice of three models. Like a
/// PadOwner it is hidden until a tour has shown it, and holds nothing but its pad.
class UpgradePoolBed : public Component, public Saved {
public:
    /// `level` counts the rows of `seaSeatLevels` from 1.
    explicit UpgradePoolBed(int level) : offer(PoolPrices::Load().seaSeatLevels.at(level - 1)) {}

    Ref<SeaSeat> seat;
    /// Optional: the object of the next upgrade, shown once this one is paid. Its pad may lie on the same spot.
    Ref<Object> next;

    // Found.
    Ref<Pad> upgradePoint;

    const SeaSeatLevel& offer;

    bool IsUnlocked() const { return isUnlocked; }
    void ChangeComponentWithId(int idModel);

    void Restore() override;
    void SaveData() const override;

private:
    void OnFindReferences() override;
    void OnFirstFrame() override;
    void Unlock();
    std::string Key(const char* word) const;

    bool isUnlocked = false;
};

}  // namespace pool
