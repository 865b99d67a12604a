/*
 * Turns a completed pad into an opened object, and keeps that across starts. Whether it is
 * unlocked is read from the active state of `opened` and stored nowhere else in memory. A purchase
 * goes through Unlock, with confetti, sound and a camera tour, while a restored one or a twin's
 * goes straight to ShowOpen.
 */
#include "pool/pads/Lockable.h"

#include <algorithm>

#include "engine/storage/Prefs.h"
#include "foundation/effects/FXManager.h"
#include "pool/pads/Pad.h"
#include "pool/state/AudioManagerPool.h"
#include "pool/state/CameraTours.h"

namespace pool {

using engine::Prefs;

void Lockable::OnFindReferences() {
    if (!buyPoint) buyPoint = FindPart<BuyPointController>(*this);
    buyPoint->paid.Connect(this, &Lockable::Unlock);
    // A watched ad completes the pad, which emits `paid`, so both ways of buying end in Unlock.
    if (auto* ad = buyPoint->Self().Get<AdPad>()) ad->rewarded.Connect(buyPoint.Get(), &Pad::Complete);
}

void Lockable::RestoreUnlock(const std::string& key) const {
    if (Prefs::GetInt(key) == 1) ShowOpen();
}

void Lockable::SaveUnlock(const std::string& key) const {
    if (IsUnlocked()) Prefs::SetInt(key, 1);
}

// The tour that shows the next pads may have been cut short.
void Lockable::OnFirstFrame() {
    if (IsUnlocked()) SetShown(TourStops(), true);
}

// The pad's twin may have been paid.
void Lockable::OnUpdate() {
    if (IsUnlocked() && buyPoint->Self().ActiveSelf()) ShowOpen();
}

void Lockable::ShowOpen() const {
    opened->SetActive(true);
    SetShown(buyPoint->unlockObjects, true);
    SetShown({locked, buyPoint->Self()}, false);
    // Hiding comes last, so an object in both of the pad's lists ends up hidden.
    SetShown(buyPoint->hideObjects, false);
}

void Lockable::Unlock() {
    Refs<Object> bought = buyPoint->unlockObjects;
    // `opened` may be listed on the pad as well; adding it only when absent keeps it from getting
    // confetti twice.
    if (std::ranges::find(bought, opened) == bought.end()) bought.push_back(opened);
    for (const auto& object : bought) {
        foundation::FXManager::Show(&foundation::FXManager::paperWorkPool, object->Position() + 3.0f * engine::kUp);
    }
    AudioManagerPool::Play(Sound::Open);
    ShowOpen();
    Start(RevealingTour(TourStops(), tourDelay));
}

Refs<Object> Lockable::TourStops() const {
    Refs<Object> stops = buyPoint->objectsToMoveCam;
    stops.insert(stops.end(), buyPoint->unlockBuyPoints.begin(), buyPoint->unlockBuyPoints.end());
    return stops;
}

}  // namespace pool
