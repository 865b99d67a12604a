#pragma once

#include <string>

#include "foundation/core/Singleton.h"
#include "foundation/services/UIInterManager.h"
#include "pool/Forward.h"

namespace pool {

class ButtonUpgrade;

/// Announces an annex room's new level and, from level 2, lets the player try three interiors and take one.
class UIRoomUpgrade : public foundation::MoskSingleton<UIRoomUpgrade>, public foundation::HoldsCountdown {
public:
    /// The banner, and its "LEVEL2".
    Ref<Object> notify;
    Ref<engine::Text> levelText;
    /// The cards and the button that takes the chosen one.
    Ref<Object> pickRoom;
    Ref<ButtonUpgrade> buttonUpgrade;
    Ref<engine::Button> getButton;

    void Announce(int newLevel);
    void Activate(RoomController& upgraded, int newLevel);
    void Deactivate();
    bool IsChoosing() const { return pickRoom->ActiveSelf(); }
    bool IsHoldingCountdown() const override { return pickRoom && IsChoosing(); }

private:
    void OnCreateInstance() override;
    std::string Option(int card) const;
    void GetLevel();

    Ref<RoomController> room;
    int level = 0;
};

}  // namespace pool
