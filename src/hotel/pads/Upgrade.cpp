#include "hotel/pads/Upgrade.h"

#include "foundation/player/CameraFollow.h"
#include "hotel/display/UIManager.h"
#include "hotel/display/UIUpgradeRoom.h"
#include "hotel/rooms/RoomCtrl.h"
#include "hotel/rooms/ZoneCtrl.h"
#include "hotel/state/Writer.h"
#include "hotel/tables/ZoneProfile.h"

namespace hotel {

void Upgrade::SetAmountBuy(bool offered) {
    const Rung rung = CurrentRung();
    const bool shown = offered && rung.level < rung.topLevel;
    Self().SetActive(shown);
    if (!shown) return;

    const int price = rung.savedPrice > 0 ? rung.savedPrice : PriceOf(rung.level + 1);
    // A pad that is partly paid keeps its slice.
    if (price != PurchaseAmount()) SetPurchaseAmount(price);
    for (int i = 0; i < std::ssize(stars); ++i) stars[i]->SetActive(i <= rung.level);
}

Upgrade::Rung UpgradeRoom::CurrentRung() const {
    return {room->Level(), room->Table().TopLevel(), room->roomJsonProfile->purchareAmount};
}

int UpgradeRoom::PriceOf(int level) const { return room->Table().roomProfiles[level].moneyToBuild; }

void UpgradeRoom::SavePurchase() {
    Writer().SavePurchaseAmountRoom(HotelId(), room->zoneCtrl->id, room->id, PurchaseAmount());
}

void UpgradeRoom::UnlockObject() {
    ZoneCtrl& zone = *room->zoneCtrl;
    Writer().SaveLevelRoom(HotelId(), zone.id, room->id, room->Level() + 1);
    // The free design stands in until one is chosen, and the record says that one is still to be: a game that ends
    // meanwhile, by a quit or a kill, takes the free design with its experience at its next start.
    Writer().SaveIdRoom(HotelId(), zone.id, room->id, foundation::RoomJson::kChoosing);
    room->SetInteriorSets(0);
    zone.SetIsUpgradedRoom(*room);

    const auto panels = UIManager::Current();
    if (!panels) return TakeDesign(*room, 0);
    if (panels->SetValueUIUpgradeRoom(*room)) foundation::CameraFollow::Instance()->SetCamPosition(room->viewPoint);
}

}  // namespace hotel
