/*
 * Lets the player try and choose a design for an upgraded room. The picker numbers its cards once,
 * and a card's number is the index of the design that it offers. Opening fills the cards from the
 * room's profile; every way of paying then ends in `Take`, which closes the picker, lets go of the
 * room and applies the design. The side buttons are hidden for as long as the picker is open.
 */
#include "hotel/display/UIUpgradeRoom.h"

#include <fmt/core.h>

#include <utility>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/core/ModeDisplay.h"
#include "foundation/player/CameraFollow.h"
#include "foundation/services/RewardedAd.h"
#include "hotel/display/ButtonSpendGemNotEnough.h"
#include "hotel/display/OnlyOne.h"
#include "hotel/pads/Pad.h"
#include "hotel/rooms/RoomCtrl.h"
#include "hotel/rooms/ZoneCtrl.h"
#include "hotel/tables/ZoneProfile.h"

namespace hotel {

// Used by the picker and also directly by `UIManager::SetValueUIUpgradeRoom`, when there is
// nothing to choose.
void TakeDesign(RoomCtrl& room, int design) {
    room.KeepDesign(design);
    foundation::CameraFollow::Instance()->Glance(room.Self());
    ShowUnlockBurst(room.Self());
}

void UIRoomUpgradeCtrl::SetId(UIUpgradeRoom& picker, int index) {
    id = index;
    const auto take = [owner = Ref<UIUpgradeRoom>(picker), index] { owner->Take(index); };
    if (buttonGet) buttonGet->clicked.Connect(picker, take);
    if (buttonGem) {
        // Unlike the other buttons, this one needs an answer: false when the picker is gone or has
        // no room left to give the design to.
        buttonGem->spend = [owner = Ref<UIUpgradeRoom>(picker), index] { return owner && owner->Take(index); };
    }
    if (buttonAds) buttonAds->clicked.Connect(picker, [this, take] { foundation::ShowRewardedAd(*this, take); });
    if (buttonTry) buttonTry->clicked.Connect(picker, [&picker, index] { picker.Try(index); });
}

void UIRoomUpgradeCtrl::SetLevelRoom(const RoomCtrl& room) {
    const std::vector<LevelRoom>& designs = room.Profile().listRoom;
    // With two designs, cards 0 and 1 show and card 2 hides. Returning early for a hidden card
    // keeps `designs[id]` in range.
    Self().SetActive(id < std::ssize(designs));
    if (!Self().ActiveSelf()) return;

    const LevelRoom& design = designs[id];
    imageRoom->sprite = room.designOf(room.Level(), id).sprite;
    textStart->Set(fmt::format("+{}", design.exp));
    textMoney->Set(fmt::format("x{}", design.money));
    if (textGem) textGem->Set(fmt::format("-{}", design.gemChoose));

    if (buttonGet) buttonGet->Self().SetActive(design.IsFree());
    if (buttonAds) buttonAds->Self().SetActive(design.isAds && foundation::IsUseAds());
    if (buttonGem) {
        buttonGem->gemAmount = design.gemChoose;
        // Gems are the remaining case, for a design that is neither free nor paid by an ad. The
        // amount is set on each opening because the card is reused for other rooms and levels.
        buttonGem->Self().SetActive(!design.IsFree() && !design.isAds);
    }
}

void UIUpgradeRoom::OnFindReferences() {
    WarnUnlessFirst(*this, "Only 1 UIUpgradeRoom allow exist");
    cards = FindParts<UIRoomUpgradeCtrl>(*this);
    // The order in which the cards are found decides which design each one offers, so moving a
    // card in the scene changes its design.
    for (int i = 0; i < std::ssize(cards); ++i) cards[i]->SetId(*this, i);
}

void UIUpgradeRoom::SetRoomProfile(RoomCtrl& upgraded) {
    room = upgraded;
    for (const auto& card : cards) card->SetLevelRoom(upgraded);
    Open();
}

void UIUpgradeRoom::Try(int design) {
    // The room stays in `room` and the picker stays open, so designs can be tried in turn before
    // one is taken.
    if (room) room->SetInteriorSets(design);
}

bool UIUpgradeRoom::Take(int design) {
    if (!room) return false;
    Close();
    // Clearing `room` as it is handed over lets one opening give one design; a later call returns
    // false.
    TakeDesign(*std::exchange(room, nullptr), design);
    return true;
}

void UIUpgradeRoom::Open() {
    UICtrl::Open();
    foundation::ModeDisplay::Current()->ShowSideButtons(false);
}

void UIUpgradeRoom::Close() {
    UICtrl::Close();
    foundation::ModeDisplay::Current()->ShowSideButtons(true);
}

}  // namespace hotel
