#pragma once

#include "pool/pads/Pad.h"
#include "pool/state/Saved.h"

namespace pool {

/// The pad that sells a room's next level, for stars.
class UpgradePoint : public Pad {
public:
    /// It upgrades one tick after its price has run out.
    UpgradePoint() { lastTickAt = 0; }

    /// Shows "Level 2".
    Ref<engine::Text> nameText;
    /// Optional: the pads of other rooms, which the camera visits after an upgrade while they still sell a level.
    Refs<UpgradePoint> objectsToMoveCam;

    /// The level that it sells.
    int levelIndex = 1;
};

/// Looks after the UpgradePoint below it, which it shows again after each upgrade until the room is at its best. It
/// lies inside the room's `opened`. The camera looks at the RoomController's object, so that should be the room's
/// middle.
class UpgradeBaseRoom : public Component, public Saved {
public:
    // Found.
    Ref<UpgradePoint> upgrade;
    Ref<RoomController> room;

    void Restore() override;
    void SaveData() const override;

private:
    void OnFindReferences() override;
    Routine Upgrade();
    /// Shows the pad, unless there is no level left to sell.
    void Offer();
    /// Those of `objectsToMoveCam` that are on sale.
    Refs<Object> NextPads() const;
    std::string Key(const char* word) const;
};

}  // namespace pool
