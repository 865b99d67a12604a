#pragma once

#include <optional>

#include "pool/Forward.h"

namespace pool {

enum class HoldObjectEnum { Towel, Sauna };

/// A thing that is carried. It is the root of a dispenser's template, with a moving model.
class ObjectToHold : public Component {
public:
    explicit ObjectToHold(HoldObjectEnum objectTag) : objectTag(objectTag) {}

    const HoldObjectEnum objectTag;

    /// Hops onto the slot that is its parent, wherever that goes meanwhile.
    void Slerp();
    /// Leaves its holder, flies there and is gone.
    void VanishInto(Vec3 place, float seconds);
};

/// The stack that the player or a carrier holds, on the holder's own object.
class PlayerHold : public Component {
public:
    /// Except during the tutorial.
    static constexpr int kPlayerCapacity = 3;

    int maxSlotAmount = kPlayerCapacity;
    /// The foot of the stack. Its children are the slots, from the bottom up, each with a PointController.
    Ref<Object> holdPos;

    /// A carrier takes only what it has a use for.
    std::optional<HoldObjectEnum> onlyKind;

    int HoldAmount() const { return static_cast<int>(holdList.size()); }
    int CountOf(HoldObjectEnum kind) const;
    bool IsFull() const { return HoldAmount() >= maxSlotAmount; }
    /// The first free slot, if any.
    Ref<PointController> GetHoldPoint() const { return FirstFree(holdPoints); }
    /// The item must be the child of a slot.
    void AddToStack(ObjectToHold& item);
    /// Takes off the newest item of that kind, or of any. Empty when there is none.
    Ref<ObjectToHold> GetFromList(std::optional<HoldObjectEnum> kind = std::nullopt);

private:
    void OnFindReferences() override;
    void OnUpdate() override;

    Points holdPoints;
    /// Oldest first.
    Refs<ObjectToHold> holdList;
};

/// The stack of the player or the "Loader" whose collider this is. Empty for anybody else.
Ref<PlayerHold> StackOf(const Collider& other);

}  // namespace pool
