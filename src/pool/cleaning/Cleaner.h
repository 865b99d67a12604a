#pragma once

#include "pool/state/Saved.h"

namespace pool {

/// A cleaner, who walks to one dirty sunbed or mud bath after another. Its object is tagged "Cleaner" and carries a
/// NavAgent and a trigger. Its animator has the bool "idle", which despite its name is true while it walks, and the
/// float "clean": 0 without a job, 1 for a sunbed and 2 for a mud bath, from the moment that it sets out.
class CleanController : public Component {
public:
    /// Optional in the annex: where it rests.
    Ref<Object> waitPoint;
    /// What it looks after.
    bool isSeaSeat = false;
    bool isMudBath = false;

    // Found.
    Ref<Animator> animator;
    Ref<engine::NavAgent> agent;

    Ref<Soilable> Target() const { return target; }

private:
    void OnFindReferences() override;
    void OnUpdate() override;
    void TakeNextJob();

    Ref<Soilable> target;
};

/// Remembers that the first cleaner, who lies below it, has been hired. Any other is remembered by its pads alone.
class CleanerBase : public Component, public Saved {
public:
    void Restore() override;
    void SaveData() const override;
};

}  // namespace pool
