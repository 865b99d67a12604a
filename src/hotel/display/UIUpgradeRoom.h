#pragma once

#include "foundation/ui/UICtrl.h"
#include "hotel/Forward.h"
#include "hotel/display/ButtonSpendGemNotEnough.h"

namespace hotel {

class UIUpgradeRoom;

/// One design's card in the picker.
class UIRoomUpgradeCtrl : public Component {
public:
    Ref<engine::Image> imageRoom;
    /// "+2" experience, "x2" at the desk and, optionally, "-10" gems.
    Ref<engine::Text> textStart;
    Ref<engine::Text> textMoney;
    Ref<engine::Text> textGem;
    /// One of these three shows, by how the design is paid. A card needs only those that its designs use: card 0 is
    /// always free, card 1 costs gems and card 2 an ad.
    Ref<engine::Button> buttonGet;
    Ref<ButtonUpgradeRoomByGem> buttonGem;
    Ref<engine::Button> buttonAds;
    /// Optional: shows the design in the room without choosing it.
    Ref<engine::Button> buttonTry;

    /// Makes it the picker's card for design `index`.
    void SetId(UIUpgradeRoom& picker, int index);
    void SetLevelRoom(const RoomCtrl& room);

private:
    int id = 0;
};

/// Lets the player choose the design of a room that has just gained a level. Its cards lie below it, in order. The
/// camera looks at the room meanwhile, so the panel should leave the middle of the screen open.
class UIUpgradeRoom : public foundation::UICtrl {
public:
    // Found.
    Refs<UIRoomUpgradeCtrl> cards;

    /// Opens it on the designs of the room's level.
    void SetRoomProfile(RoomCtrl& upgraded);
    void Try(int design);
    /// Whether there was a room to take it.
    bool Take(int design);

    void Open() override;
    void Close() override;

private:
    void OnFindReferences() override;

    Ref<RoomCtrl> room;
};

/// Gives the room that design for good, with its experience, and returns the camera to the player.
void TakeDesign(RoomCtrl& room, int design);

}  // namespace hotel
