/*
 * Lets an empty paper holder call for a roll and accept one from the player or from the loader
 * sent to it. CheckRoll starts the call after a visit, GetPaperReceiver pairs the holder with a
 * loader, and the trigger restocks it. SetCalling resets the flag, the loader, the list entry, the
 * signs and the collider together, so changes of state should go through it.
 */
#include "hotel/toilets/PaperReceiver.h"

#include <algorithm>

#include "engine/physics/Collider.h"
#include "foundation/audio/AudioTypeHash.h"
#include "foundation/core/Tags.h"
#include "hotel/toilets/LoaderCtrl.h"
#include "hotel/toilets/RollStack.h"
#include "hotel/toilets/ToiletController.h"
#include "hotel/tutorial/ToiletLesson.h"

namespace hotel {
namespace {

constexpr float kCallDelay = 2.5f;

}  // namespace

void PaperReceiver::OnFirstFrame() {
    const auto lesson = ToiletLesson::Instance();
    if (!lesson || !ToiletLesson::IsDue() || Self().GetInParents<ToiletController>()->idZone != 0) return Restock();
    // Not on the loaders' list: this one is the player's to fill.
    SetCalling(true);
    lesson->TutToiletZone1();
}

void PaperReceiver::CheckRoll() {
    if (!IsPaper()) Invoke("Activate", kCallDelay, &PaperReceiver::Activate);
}

void PaperReceiver::Activate() {
    SetCalling(true);
    // SetCalling has just removed any entry of this holder, so a repeated call still lists it
    // once.
    ToiletPaperManager::Instance()->paperReceivers.emplace_back(this);
}

void PaperReceiver::Restock() {
    peeRemaining = Self().GetInParents<ToiletController>()->Table().peePerPaper;
    SetCalling(false);
}

void PaperReceiver::SetCalling(bool calling) {
    isCalling = calling;
    loader = nullptr;
    std::erase(ToiletPaperManager::Instance()->paperReceivers, Ref<PaperReceiver>(this));
    SetShown(outOfPaperSigns, calling);
    Self().Require<Collider>().SetEnabled(calling);
}

void PaperReceiver::OnTriggerStay(Collider& other) {
    if (!isCalling) return;
    const bool isPlayer = other.HasTag(tags::kPlayer);
    // Another loader that passes by keeps its rolls.
    if (!isPlayer && !(loader && &other.Self() == &loader->Self())) return;
    RollStack* stack = RollStack::Of(other);
    if (!stack || !stack->GiveToiletPaper(*paperPosition)) return;

    // Ends the call while the roll is still in flight, so the next trigger step cannot take a
    // second one.
    Restock();
    if (!isPlayer) return;
    foundation::PlaySfx(foundation::AudioTypeHash::Pickup);
    if (const auto lesson = ToiletLesson::Instance()) lesson->OnRollDelivered();
}

Ref<PaperReceiver> ToiletPaperManager::GetPaperReceiver(LoaderCtrl& loader) {
    if (paperReceivers.empty()) return nullptr;
    // Distances count from the first wait point whichever loader asks, not from where that loader
    // stands.
    const Vec3 origin = waitpoints.at(0)->Position();
    const auto nearest = std::ranges::min_element(
        paperReceivers, {}, [&](const auto& holder) { return engine::Distance(holder->Position(), origin); });
    // Copied out first, since the erase invalidates `nearest`.
    const Ref<PaperReceiver> holder = *nearest;
    paperReceivers.erase(nearest);
    holder->loader = loader;
    return holder;
}

}  // namespace hotel
