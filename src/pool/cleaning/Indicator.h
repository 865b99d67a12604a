#pragma once

#include <algorithm>

#include "engine/scene/Signal.h"
#include "foundation/cleaning/CleaningSpot.h"
#include "pool/Forward.h"
#include "pool/state/AudioManagerPool.h"

namespace pool {

/// The spot where the player or a "Cleaner" stands to clean something. Its object carries a trigger, and stays active.
/// Everyone on it cleans at once, so two clean it in half the time.
class Indicator : public foundation::CleaningSpot {
public:
    Indicator() : CleaningSpot(Takeover::Everyone) {}

    /// The dirt sign with its ring, shown while dirty.
    Refs<Object> signs;
    Ref<engine::Image> fill;

    /// Emitted when the ring is full, with whether the player filled it.
    engine::Signal<bool> cleaned;
    /// Somebody is on it while it is dirty, or has stepped off.
    engine::Signal<bool> attended;

    bool IsDirty() const { return dirty; }
    /// Also starts the ring over.
    void SetDirty(bool value);

private:
    void OnCreate() override { SetDirty(dirty); }
    /// The player and the "Cleaner"s, while it is dirty.
    Role RoleOf(const Collider& other) const override;
    void OnCleaning(const Collider& other, Role role) override;
    void OnLeft(const Collider& /*other*/) override { attended.Emit(false); }

    bool dirty = false;
};

/// The glitter of something that has just been cleaned.
void ShowSparkle(Vec3 position);

/// A facility that gets dirty, and is cleaned by standing on the Indicator below it.
class Soilable : public Component {
public:
    /// Optional for what is always open. It may be the facility's own object.
    Ref<Object> opened;

    // Found.
    Ref<Indicator> indicator;

    /// Taken by guests, from when they set out until they leave it dirty.
    bool isFilled = false;

    bool IsOpened() const { return !opened || opened->ActiveSelf(); }
    bool IsAvailable() const { return IsOpened() && !isFilled && !IsDirty(); }
    bool IsDirty() const { return indicator->IsDirty(); }
    bool NeedsCleaning() const { return IsOpened() && IsDirty(); }
    void Dirty();
    /// The step in which it last got dirty.
    uint64_t DirtySince() const { return dirtySince; }

protected:
    /// An override must call this one.
    void OnFindReferences() override;
    virtual void OnDirtChanged() = 0;
    virtual void OnBeingCleaned(bool /*cleaned*/) {}
    virtual Sound CleanSound() const = 0;

private:
    uint64_t dirtySince = 0;
};

/// Those of the list that are open and dirty, in the order in which they got dirty.
template <class T>
Refs<Soilable> DirtyOnes(const Refs<T>& facilities) {
    Refs<Soilable> dirty;
    for (const auto& facility : facilities) {
        if (facility->NeedsCleaning()) dirty.emplace_back(facility);
    }
    std::ranges::stable_sort(dirty, {}, [](const auto& facility) { return facility->DirtySince(); });
    return dirty;
}

/// The first of those, or empty.
template <class T>
Ref<Soilable> LongestDirty(const Refs<T>& facilities) {
    Ref<Soilable> longest;
    for (const auto& facility : facilities) {
        if (facility->NeedsCleaning() && (!longest || facility->DirtySince() < longest->DirtySince()))
            longest = facility;
    }
    return longest;
}

}  // namespace pool
