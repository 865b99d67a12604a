/*
 * Gives the rest of the hotel one place from which to open panels, without knowing which of them
 * the scene has. The panels with their own types are searched for once and kept; each call then
 * checks its reference and passes the request on, or does nothing.
 */
#include "hotel/display/UIManager.h"

#include "engine/scene/Find.h"
#include "hotel/display/CanvasUiManager.h"
#include "hotel/display/Offers.h"
#include "hotel/display/UILevelUp.h"
#include "hotel/display/UIMessager.h"
#include "hotel/display/UIUpgradeRoom.h"
#include "hotel/rooms/RoomCtrl.h"
#include "hotel/tables/ZoneProfile.h"

namespace hotel {

// Empty without a display, so a caller that can run in such a scene must check the result before
// using it.
Ref<UIManager> UIManager::Current() {
    const auto display = CanvasUiManager::Instance();
    return display ? display->uiManager : nullptr;
}

void UIManager::OnFindReferences() {
    // Inactive objects are searched too, so a panel that is hidden at the start is still found.
    constexpr auto kEverywhere = engine::Search::IncludeInactive;
    uiLevelUp = engine::Find<UILevelUp>(kEverywhere);
    uiUpgradeRoom = engine::Find<UIUpgradeRoom>(kEverywhere);
    uiRewardDoneSpendPoint = engine::Find<UIRewardDoneSpendPoint>(kEverywhere);
    uiRewardPopupItem = engine::Find<UIRewardPopupItem>(kEverywhere);
    uiMessager = engine::Find<UIMessager>(kEverywhere);
}

void UIManager::Open(const Ref<foundation::UICtrl>& panel) {
    if (panel) panel->Open();
}

void UIManager::SetAmountGacha(int amountGacha) const {
    if (uiGachaSkin) uiGachaSkin->SetTextGachaAmount(amountGacha);
}

void UIManager::SetValueUILevelUp(int level) const {
    if (uiLevelUp) uiLevelUp->Announce(level);
}

bool UIManager::SetValueUIUpgradeRoom(RoomCtrl& room) const {
    // A missing picker also takes this path, so the room gets design 0 at once rather than staying
    // without one. True means that the choice is still open and `TakeDesign` will run later, from
    // the picker.
    if (room.Profile().listRoom.size() == 1 || !uiUpgradeRoom) {
        TakeDesign(room, 0);
        return false;
    }
    uiUpgradeRoom->SetRoomProfile(room);
    return true;
}

void UIManager::CloseUIRewardDoneSpendPoint() const {
    if (uiRewardDoneSpendPoint) uiRewardDoneSpendPoint->Close();
}

void UIManager::SetValueUIRewardDoneSpendPoint(Pad& pad) const {
    if (uiRewardDoneSpendPoint) uiRewardDoneSpendPoint->Offer(pad);
}

}  // namespace hotel
