/*
 * Takes a room through its cycle of guests, dirt and cleaning, and builds its interior from the
 * saved level and design. SetValue binds the record that nearly everything else reads, so it comes
 * first. EnterRoom, ExitRoom and Cleaned then follow one another: the exit marks the spots dirty
 * and calls the cleaners, and the last spot cleaned resets the flags and tells the desk.
 */
#include "hotel/rooms/RoomCtrl.h"

#include <algorithm>

#include "engine/physics/Collider.h"
#include "engine/timing/Random.h"
#include "foundation/core/Tags.h"
#include "foundation/effects/Effects.h"
#include "foundation/effects/FXManager.h"
#include "hotel/cash/MoneyCollector.h"
#include "hotel/cleaning/CleanIndicator.h"
#include "hotel/cleaning/CleanerCtrl.h"
#include "hotel/desk/DeskManager.h"
#include "hotel/pads/Upgrade.h"
#include "hotel/pads/ZonePads.h"
#include "hotel/rooms/ZoneCtrl.h"
#include "hotel/state/GameManager.h"
#include "hotel/state/HotelCtrl.h"
#include "hotel/state/Writer.h"

namespace hotel {
namespace {

using foundation::FXManager;

/// A zone may hire its cleaner once this room is bought.
constexpr int kRoomBeforeCleaner = 2;

void TellDesk() {
    if (const auto desk = HotelCtrl::Instance()->deskManager) desk->CheckRoomsAvailable();
}

void CallCleaners() {
    for (const auto& cleaner : HotelCtrl::Instance()->cleaners) {
        if (cleaner->IsRunning()) cleaner->FindDirtyRooms();
    }
}

}  // namespace

int TipFor(int drawn, int minMoneyDrop, int maxMoneyDrop, int bonusPercent) {
    // With a range of 10 to 20, a draw of 15 is a tie and gives 10, while 16 gives 20. The bonus
    // is cut to a whole number: 25 percent on 10 adds 2, and on 20 adds 5.
    const int tip = drawn - minMoneyDrop > maxMoneyDrop - drawn ? maxMoneyDrop : minMoneyDrop;
    return tip + tip * bonusPercent / 100;
}

void RoomCtrl::OnFindReferences() {
    zoneCtrl = Self().GetInParents<ZoneCtrl>();
    moneyCollector = FindPart<MoneyCollector>(*this);
    buyPoint = FindPart<RoomBuyPoint>(*this);
    buyPoint->room = this;
    upgradeRoom = FindPart<UpgradeRoom>(*this);
    upgradeRoom->room = this;

    tipBonus = bus::Listen(keys::Ab_Increases_the_tip_income, this, &RoomCtrl::BonusTip);
    openRoom = bus::Listen(keys::OpenRoom, this, [this](int idZone, int idRoom) {
        // The message reaches the rooms of other zones too. Room ids count within a zone, so both
        // ids have to match.
        if (idZone == zoneCtrl->id && idRoom == id) buyPoint->Reveal();
    });
}

const RoomSO& RoomCtrl::Table() const { return zoneCtrl->Profile().Room(id); }

const RoomProfile& RoomCtrl::Profile() const { return Table().roomProfiles.at(Level()); }

const LevelRoom& RoomCtrl::Design() const { return Profile().listRoom.at(indexRoom); }

int RoomCtrl::Price() const { return Profile().moneyEarn * Design().money; }

void RoomCtrl::SetValue(const foundation::ZoneJson& zoneJson) {
    roomJsonProfile.Bind(zoneJson.rooms, id);
    // Whether guests or dirt were in the room is not restored here, so the objects that show it
    // are put away.
    SetShown({banGoInRoom, lightOff, cleaningSign}, false);
    SetShown(circles, false);
    buyPoint->Restore(roomJsonProfile->purchareAmount);
    // The zone shows the pad of the room whose turn it is.
    buyPoint->Self().SetActive(false);
    // A negative saved id falls back to design 0.
    if (IsOpened()) SetInteriorSets(std::max(roomJsonProfile->idInterior, 0));
    TellCleanerPad();
}

void RoomCtrl::KeepDesign(int design) {
    const SaveBatch batch(Writer());
    SetInteriorSets(design);
    Writer().SaveIdRoom(HotelId(), zoneCtrl->id, id, design);
    // Design() goes by indexRoom, which SetInteriorSets has just set, so the experience is that of
    // the design being kept.
    GameManager::Instance()->AddExp(Design().exp);
}

void RoomCtrl::LoadOpenedRoom() {
    SetInteriorSets(roomJsonProfile->idInterior);
    zoneCtrl->CheckRoomBuyPoint();
    zoneCtrl->CheckRoom();
    TellCleanerPad();
    TellDesk();
}

void RoomCtrl::TellCleanerPad() const {
    // Only this one room decides about the cleaner's pad. The message goes out for a closed room
    // as well, so that the pad can be locked again.
    if (id != kRoomBeforeCleaner || !zoneCtrl->cleanerCtrl) return;
    bus::Send(IsOpened() ? keys::UnlockBuyPointCleaner : keys::NotUnlockBuyPointCleaner, zoneCtrl->id);
}

void RoomCtrl::SetInteriorSets(int design) {
    indexRoom = design;
    std::vector<bool> wasDirty;
    // The dirt has to be read before the old interior, which holds these spots, is destroyed.
    for (const auto& spot : spots) wasDirty.push_back(spot->IsDirty());
    for (Object* interior : interiorSets->Children()) interior->Destroy();

    const Object& interior = designOf(Level(), design).roomObj.Instantiate({.parent = interiorSets.Get()});
    // Inactive spots are included because a spot's index ties it to its old dirt and to its ring
    // in circles.
    spots = interior.GetAllInChildren<CleanIndicator>(engine::Search::IncludeInactive);
    // Spots beyond the old count start clean, and so do all of them on the first build, when there
    // were none. Otherwise dirt carries over by index: dirty, clean, dirty stays so in the new
    // design.
    wasDirty.resize(spots.size());
    for (std::size_t i = 0; i < spots.size(); ++i) spots[i]->SetDirty(wasDirty[i]);
}

void RoomCtrl::EnterRoom() {
    SetShown(lightOff, true);
    // Hearts left from an earlier call are put away before the reference to them is overwritten.
    HideHearts();
    hearts = FXManager::SpawnFX(FXManager::Instance()->heartFX, Position() + engine::kUp);
    if (auto* timer = hearts->Get<foundation::TimeToDeactive>()) timer->SetLifeTime(isTutorial ? 5.0f : 8.0f);
    hearts->SetActive(true);
    // Remembers the object's count of deactivations as a mark of ownership. If it is 3 now and the
    // hearts' own timer ends them, it becomes 4, and HideHearts then leaves them alone.
    heartsLease = hearts->Deactivations();
}

void RoomCtrl::HideHearts() {
    // They may have gone back to the pool by themselves, and on to another room.
    if (hearts && hearts->Deactivations() == heartsLease) hearts->SetActive(false);
}

void RoomCtrl::ExitRoom() {
    HideHearts();
    // Guests who leave in anger pay no tip.
    if (!isGoOut) PayTip();
    BanRoom(false);
    SetShown(lightOff, false);
    SetShown(cleaningSign, true);
    // The rings show only up to experience level 1.
    SetShown(circles, GameManager::Instance()->levelExp <= 1);
    for (const auto& spot : spots) spot->SetDirty(true);
    isRoomDirty = true;
    // Comes last, so that a cleaner who looks at once finds the spots and the room already marked
    // dirty.
    CallCleaners();
}

void RoomCtrl::PayTip() {
    const RoomProfile& profile = Profile();
    const int drawn = engine::Random::Range(profile.minMoneyDrop, profile.maxMoneyDrop);
    moneyCollector->AddMoney(Position(), TipFor(drawn, profile.minMoneyDrop, profile.maxMoneyDrop, bonusTip));
}

Ref<CleanIndicator> RoomCtrl::FirstDirtySpot() const {
    for (const auto& spot : spots) {
        if (spot->IsDirty()) return spot;
    }
    return nullptr;
}

void RoomCtrl::Cleaned(const CleanIndicator& spot) {
    // The rings are optional, so the loop stops at the shorter of the two lists.
    for (std::size_t i = 0; i < std::min(spots.size(), circles.size()); ++i) {
        if (spots[i].Get() == &spot) circles[i]->SetActive(false);
    }
    // The spot must already read as clean when it is reported, or it would be found here and the
    // room would never finish.
    if (FirstDirtySpot()) return;

    FXManager::Show(&FXManager::starFX, Position() + engine::kUp);
    SetShown(cleaningSign, false);
    // Cleared before the desk is told, so that IsFree can hold when it looks. A player who cleaned
    // the last spot is still inside, which keeps the room taken until OnTriggerExit tells the desk
    // again.
    isRoomBusy = isRoomDirty = isCleaning = isGoOut = isTutorial = false;
    TellDesk();
}

void RoomCtrl::OnTriggerEnter(Collider& other) {
    if (other.HasTag(tags::kPlayer)) isPlayerIn = true;
}

void RoomCtrl::OnTriggerExit(Collider& other) {
    if (!other.HasTag(tags::kPlayer)) return;
    isPlayerIn = false;
    TellDesk();
}

}  // namespace hotel
