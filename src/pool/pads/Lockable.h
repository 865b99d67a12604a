#pragma once

#include <string>

#include "pool/state/Saved.h"

namespace pool {

/// Something that is opened by a pad, which lies below it. Its object must not lie inside what it opens.
class Lockable : public Component, public Saved {
public:
    /// What is bought. Two pads that sell the same thing share it, and then either one takes the other away; give both
    /// the same next pads.
    Ref<Object> opened;
    /// Optional: what stands there until then.
    Ref<Object> locked;
    /// Left empty, it is the first below.
    Ref<BuyPointController> buyPoint;

    bool IsUnlocked() const { return opened->ActiveSelf(); }

protected:
    /// An override must call this one.
    void OnFindReferences() override;
    /// Shows it open if that key is 1.
    void RestoreUnlock(const std::string& key) const;
    void SaveUnlock(const std::string& key) const;

    /// How long the camera stays with the player before it tours the next pads.
    float tourDelay = 1;

private:
    void OnFirstFrame() override;
    void OnUpdate() override;
    void Unlock();
    void ShowOpen() const;
    Refs<Object> TourStops() const;
};

}  // namespace pool
