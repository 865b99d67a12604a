/*
 * Takes a house ad through its states: Load marks a kind as loaded, Show turns that into the one
 * ad showing, Advance runs its clock down and Close ends it. The notices given to Show are kept
 * with the ad until then.
 */
#include "online/local/HouseAds.h"

#include <algorithm>
#include <utility>

namespace online {

using Event = AdNotice::Event;

void HouseAds::Initialize(Reply<> done) { done(); }

void HouseAds::Load(AdKind kind, const std::string& unit, Reply<Outcome> done) {
    if (failLoads || kind == AdKind::Banner) {
        done(Outcome::Failure("no fill"));
        return;
    }
    loaded.insert(kind);
    done(Outcome::Success("house ad for " + unit));
}

void HouseAds::Discard(AdKind kind) { loaded.erase(kind); }

bool HouseAds::CanShow(AdKind kind) const { return loaded.contains(kind) && !showing; }

void HouseAds::Show(AdKind kind, Reply<AdNotice> notices) {
    const bool ready = CanShow(kind);
    // A load is spent even if the show then fails, so the next Show needs a new Load.
    loaded.erase(kind);
    if (!ready || failShows) {
        notices({Event::FailedToOpen, "the ad could not be presented"});
        return;
    }
    notices({Event::Opened});
    notices({Event::Impression});
    showing = Showing{kind, std::move(notices), kind == AdKind::Rewarded ? kRewardedSeconds : kUnskippableSeconds};
}

float HouseAds::SecondsLeft() const { return showing ? showing->secondsLeft : 0.0f; }

bool HouseAds::CanClose() const { return showing && (IsRewarded() || showing->secondsLeft <= 0.0f); }

void HouseAds::Close() {
    if (!showing || !CanClose()) return;
    showing->notices({Event::Closed});
    showing.reset();
}

void HouseAds::Advance(float realSeconds) {
    if (!showing) {
        return;
    }
    showing->secondsLeft = std::max(0.0f, showing->secondsLeft - realSeconds);
    // The reward is told before the close. With 0.5 seconds left, a step of 0.7 is cut to 0, pays
    // and closes; other kinds stay at 0 until Close is called.
    if (IsRewarded() && showing->secondsLeft <= 0.0f) {
        showing->notices({Event::Rewarded, "Reward", 1});
        Close();
    }
}

}  // namespace online
