/*
 * Moves rolls from the source onto a carrier's stack, and from there to a paper holder or the bin.
 * A carrier inside the PaperGiving trigger gathers time in WaitAt, and each full interval sends
 * one roll flying to the next free slot. The count changes only in SetCount, which shows the
 * matching slots and tells the subclass, so that the player or the loader's animation follows.
 */
#include "hotel/toilets/RollStack.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "foundation/audio/AudioTypeHash.h"
#include "foundation/core/Keys.h"
#include "foundation/core/Tags.h"
#include "foundation/effects/Effects.h"
#include "foundation/player/PlayerController.h"
#include "hotel/tables/LobbyProfile.h"
#include "hotel/toilets/LoaderCtrl.h"
#include "hotel/tutorial/ToiletLesson.h"

namespace hotel {
namespace {

constexpr float kSecondsPerRoll = 1.5f;
// Has to stay below kSecondsPerRoll: the count rises on landing, so a second roll launched before
// that would fly to the same slot and pass the IsFull test too early.
constexpr float kHandOverSeconds = 0.15f;

}  // namespace

void PaperGiving::OnTriggerStay(Collider& other) {
    if (RollStack* stack = RollStack::Of(other)) stack->WaitAt(*this);
}

void PaperGiving::OnTriggerExit(Collider& other) {
    if (RollStack* stack = RollStack::Of(other)) stack->StopWaiting();
}

void PaperTrash::OnTriggerEnter(Collider& other) {
    if (!other.HasTag(tags::kPlayer)) return;
    if (RollStack* stack = RollStack::Of(other)) stack->DeactivateToiletPaper();
}

RollStack* RollStack::Of(const Collider& carrier) {
    if (!carrier.HasTag(tags::kPlayer) && !carrier.HasTag(tags::kLoader)) return nullptr;
    return carrier.Self().GetInChildren<RollStack>();
}

void RollStack::WaitAt(const PaperGiving& source) {
    timer += engine::Time::Delta();
    if (timer < kSecondsPerRoll) return;
    // Restarts for a full stack too, so waiting there does not save up rolls for later.
    timer = 0;
    if (!IsFull()) ActivateToiletPaper(source);
}

void RollStack::ActivateToiletPaper(const PaperGiving& source) {
    const Ref<Object> flying = roll.Instantiate({source.startPos->Position()});
    Play(engine::tween::Move(flying, rolls[count]->Position(), kHandOverSeconds).OnComplete([this, flying] {
        flying->Destroy();
        // Adds to the count at landing, not at launch: launched at 3, with one roll given away
        // during the flight, it ends at 3 and not 4.
        SetCount(count + 1);
    }));
    OnRollTaken();
}

bool RollStack::GiveToiletPaper(Object& target) {
    if (count == 0) return false;
    SetCount(count - 1);
    // With the count already lowered, `count` is the index of the former top slot: from 3 rolls it
    // is slot 2.
    auto& flight = roll.Instantiate({rolls[count]->Position()}).Add<foundation::SlerpObject>();
    flight.target = target;
    flight.startSlerp = true;
    return true;
}

void RollStack::SetCount(int value) {
    count = value;
    for (int i = 0; i < std::ssize(rolls); ++i) rolls[i]->SetActive(i < count);
    OnCountChanged();
}

void ReceiveToiletPaper::OnEnable() {
    // Spare slots are not in `rolls` yet, so SetCount does not hide them.
    SetShown(objUpgrade, false);
    bus::ListenWhileEnabled(keys::Ab_Increases_the_number_of_transferred_products, this,
                            &ReceiveToiletPaper::UpgradeRolls);
}

void ReceiveToiletPaper::UpgradeRolls() {
    if (objUpgrade.empty()) return;
    // The base capacity is the size of `rolls`, so each slot moved here adds one. It stays hidden
    // until SetCount reaches it.
    rolls.push_back(objUpgrade.front());
    objUpgrade.erase(objUpgrade.begin());
}

void ReceiveToiletPaper::OnCountChanged() { foundation::PlayerController::Instance()->withBox = Count() > 0; }

void ReceiveToiletPaper::OnRollTaken() {
    foundation::PlaySfx(foundation::AudioTypeHash::Fill);
    if (const auto lesson = ToiletLesson::Instance()) lesson->OnRollTaken();
}

// Three slots hold 2 rolls with a `paperAmount` of 2, and 3 rolls with a `paperAmount` of 5. The
// cap by slots keeps `rolls[count]` in range when a roll is launched.
int LoaderReceivePaper::Capacity() const {
    return std::min(RollStack::Capacity(), Self().GetInParents<LoaderCtrl>()->Profile().paperAmount);
}

void LoaderReceivePaper::OnCountChanged() { Self().GetInParents<LoaderCtrl>()->anim->SetBool("HasBoxes", Count() > 0); }

}  // namespace hotel
