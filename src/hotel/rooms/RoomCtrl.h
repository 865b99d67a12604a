#pragma once

#include <functional>

#include "engine/scene/Signal.h"
#include "engine/scene/Template.h"
#include "engine/ui/Sprite.h"
#include "foundation/core/Bus.h"
#include "hotel/Forward.h"
#include "hotel/state/Saved.h"

namespace hotel {

struct LevelRoom;
struct RoomProfile;
struct RoomSO;

/// How one design of a room looks.
struct RoomDesign {
    /// The interior. It holds three CleanIndicators, in the same order in every design.
    engine::Template roomObj;
    /// Its picture in the picker.
    engine::Sprite sprite;
};

/// A hotel room: free, then busy with a couple, then dirty until its three spots are cleaned.
///
/// Its object lies under a zone and carries a trigger over its floor. Somewhere below it are a RoomBuyPoint, an
/// UpgradeRoom and a MoneyCollector. All the objects named here belong in the branch that the buy pad unlocks.
class RoomCtrl : public Component {
public:
    /// Within its zone, where rooms are bought in the scene's order.
    int id = 0;
    /// Level 1 has design 0; levels 2 and 3 have designs 0 to 2.
    std::function<RoomDesign(int level, int design)> designOf;
    /// The interior becomes its only child.
    Ref<Object> interiorSets;
    /// Where each of the two guests stands to go to bed, and which way it faces.
    Refs<Object> roomBedPoint;
    /// Where the woman waits when the lobby has no seat.
    Ref<Object> waitPoint;
    /// Where the camera looks while a design is picked, so that the whole room shows above the picker.
    Ref<Object> viewPoint;
    /// Carries a barrier across the door, up while guests are checked in.
    Ref<Object> banGoInRoom;
    /// Optional: the night's shade, and the sign of a dirty room.
    Ref<Object> lightOff;
    Ref<Object> cleaningSign;
    /// Optional: a beginner's rings on the floor, in the order of the spots.
    Refs<Object> circles;

    // Found.
    Ref<ZoneCtrl> zoneCtrl;
    Ref<RoomBuyPoint> buyPoint;
    Ref<UpgradeRoom> upgradeRoom;
    Ref<MoneyCollector> moneyCollector;

    Saved<foundation::RoomJson> roomJsonProfile;
    /// From the check-in until it is clean again.
    bool isRoomBusy = false;
    /// A cleaner has taken it.
    bool isCleaning = false;
    /// The guests are to leave in anger.
    bool isGoOut = false;
    /// The tutorial's guests are in it.
    bool isTutorial = false;

    void SetValue(const foundation::ZoneJson& zoneJson);
    /// The room has been bought.
    void LoadOpenedRoom();
    /// Rebuilds the interior in a design of the current level, as dirty as it was. Saves nothing.
    void SetInteriorSets(int design);
    /// Rebuilds it in that design for good: saves the choice and gives the design's experience.
    void KeepDesign(int design);
    /// The design of its new level is still to be chosen.
    bool IsChoosingDesign() const { return roomJsonProfile->idInterior == foundation::RoomJson::kChoosing; }

    bool IsOpened() const { return roomJsonProfile->isOpened != 0; }
    int Level() const { return roomJsonProfile->level; }
    const RoomSO& Table() const;
    const RoomProfile& Profile() const;
    const LevelRoom& Design() const;
    /// What the desk takes for it, before any bonus.
    int Price() const;

    bool IsFree() const { return IsOpened() && !isRoomBusy && !isRoomDirty && !isPlayerIn; }
    bool IsDirty() const { return isRoomDirty; }
    bool IsPlayerIn() const { return isPlayerIn; }
    bool IsBanned() const { return banGoInRoom->ActiveSelf(); }
    void BanRoom(bool ban) { banGoInRoom->SetActive(ban); }

    /// A guest lies down.
    void EnterRoom();
    /// A guest gets up, tips and leaves the room dirty.
    void ExitRoom();

    const Refs<CleanIndicator>& Spots() const { return spots; }
    Ref<CleanIndicator> FirstDirtySpot() const;
    void Cleaned(const CleanIndicator& spot);

private:
    void OnFindReferences() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    /// Each one replaces the last.
    void BonusTip(int bonus) { bonusTip = bonus; }
    void PayTip();
    void HideHearts();
    void TellCleanerPad() const;

    Refs<CleanIndicator> spots;
    int indexRoom = 0;
    bool isRoomDirty = false;
    bool isPlayerIn = false;
    /// In percent.
    int bonusTip = 0;

    Ref<Object> hearts;
    uint32_t heartsLease = 0;
    // A room hears these while its zone is still closed, too.
    bus::Subscription tipBonus;
    bus::Subscription openRoom;
};

/// The end of the range that `drawn` lies nearer to, the low one on a tie, and `bonusPercent` on top.
int TipFor(int drawn, int minMoneyDrop, int maxMoneyDrop, int bonusPercent);

}  // namespace hotel
