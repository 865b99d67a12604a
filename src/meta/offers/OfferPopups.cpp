#include "meta/offers/OfferPopups.h"

#include "engine/storage/Prefs.h"
#include "engine/timing/Clock.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/ui/UICtrl.h"
#include "meta/LevelGate.h"

namespace meta {
namespace {

using engine::Clock;
using engine::Prefs;

constexpr std::string_view kFirstLoginGame = "FirstLoginGame";
/// The day on which the daily offer was last taken.
constexpr std::string_view kLastShowKey = "LastShowKey";

std::string Today() { return Clock::Now().Format(kDayPattern); }

}  // namespace

void OfferPopup::Take() {
    // Its button can still be hit while it is leaving.
    if (!IsShown()) return;
    Present(contents);
    Hide();
}

bool UIDailyOfferManager::CanShowDailyOffer() const {
    const auto taken = StoredDate(kLastShowKey);
    return hasFirstOffer || !taken || Clock::Today() > *taken;
}

void UIDailyOfferManager::OnFirstFrame() {
    hasFirstOffer = !Prefs::HasKey(kFirstLoginGame);
    if (hasFirstOffer) {
        Prefs::SetString(kFirstLoginGame, Today());
        Prefs::SaveString(kLastShowKey, Today());
    }
    // A declined offer comes again at every start of the hotel, until it has been taken that day.
    if (CanShowDailyOffer() && HotelLevel() > 1) Start(ShowWhenClear());
}

void UIDailyOfferManager::OnUpdate() {
    if (!secondHand.HasMoved() && !IsShown()) return;
    const bool isDue = CanShowDailyOffer();
    badge->SetActive(isDue);
    takeButton->SetInteractable(isDue);
    takeButton->Caption().Set(isDue ? "🎁 Take it" : "Next in " + TimeToMidnight());
}

void UIDailyOfferManager::Take() {
    if (!IsShown() || !CanShowDailyOffer()) return;
    hasFirstOffer = false;
    Prefs::SaveString(kLastShowKey, Today());
    OfferPopup::Take();
}

engine::Routine UIDailyOfferManager::ShowWhenClear() {
    // The welcome back and the piggy bank behind it go first.
    do {
        co_await engine::NextFrame();
    } while (Self().GetInParents<foundation::PanelRegistry>()->CheckHasUIOpen());
    Show();
}

}  // namespace meta
