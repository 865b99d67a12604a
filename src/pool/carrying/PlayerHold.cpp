/*
 * Keeps a holder's stack in two records that must agree: the list of items, oldest first, and the
 * isFill flag of each slot. Adding and removing both find the slot through the item's parent, so
 * an item must stay in its slot until it has been taken off the list.
 */
#include "pool/carrying/PlayerHold.h"

#include <algorithm>

#include "engine/physics/Collider.h"
#include "foundation/core/Tags.h"
#include "foundation/player/PlayerController.h"

namespace pool {

namespace tween = engine::tween;

void ObjectToHold::Slerp() {
    // Half way to the slot and one up: from (4, 0, 0) the hop goes through (2, 1, 0) to the
    // origin.
    const Vec3 top = 0.5f * Self().LocalPosition() + engine::kUp;
    Play(tween::LocalMove(Self(), top, 0.1f).Then(tween::LocalMove(Self(), {}, 0.1f)));
}

void ObjectToHold::VanishInto(Vec3 place, float seconds) {
    // A hop still running would pull against the flight.
    KillTweens();
    Self().SetParent(nullptr);
    Play(tween::Move(Self(), place, seconds).OnComplete([this] { Self().Destroy(); }));
}

void PlayerHold::OnFindReferences() {
    holdPoints = holdPos->GetAllInChildren<PointController>(engine::Search::IncludeInactive);
}

void PlayerHold::OnUpdate() {
    if (Self().HasTag(tags::kPlayer)) foundation::PlayerController::Instance()->withBox = !holdList.empty();
}

void PlayerHold::AddToStack(ObjectToHold& item) {
    item.Self().GetInParents<PointController>()->isFill = true;
    holdList.emplace_back(item);
}

int PlayerHold::CountOf(HoldObjectEnum kind) const {
    return static_cast<int>(std::ranges::count_if(holdList, [=](const auto& item) { return item->objectTag == kind; }));
}

Ref<ObjectToHold> PlayerHold::GetFromList(std::optional<HoldObjectEnum> kind) {
    // Searches from the newest back. Taking the Sauna out of Towel, Sauna, Towel frees the middle
    // slot, which the next item then fills.
    const auto newest = std::find_if(holdList.rbegin(), holdList.rend(),
                                     [=](const auto& item) { return !kind || item->objectTag == *kind; });
    if (newest == holdList.rend()) return nullptr;
    const Ref<ObjectToHold> item = *newest;
    std::erase(holdList, item);
    item->Self().GetInParents<PointController>()->isFill = false;
    return item;
}

Ref<PlayerHold> StackOf(const Collider& other) {
    // Looks only on the collider's own object, so the PlayerHold has to sit there.
    return other.HasTag(tags::kPlayer) || other.HasTag(tags::kLoader) ? other.Self().Get<PlayerHold>() : nullptr;
}

}  // namespace pool
