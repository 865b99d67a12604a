#include "meta/offers/OfferPopups.h"

#include "engine/storage/Prefs.h"
#include "engine/timing/Clock.h"
#include "foundation/ui/UICtrl.h"
#include "meta/Dates.h"
#include "meta/LevelGate.h"

namespace meta {
namespace {

using engine::Clock;
using engine::Prefs;

constexpr std::string_view kFirstLoginGame = "FirstLoginGame";
constexpr std::string_view kLastShowKey = "LastShowKey";

bool CanShowDailyOffer() {
    if (Prefs::HasKey(kFirstLoginGame)) {
        const auto since = StoredDate(kLastShowKey);
        return since && Clock::Today() > *since;
    }
    const std::string today = Clock::Now().Format(kDayPattern);
    Prefs::SetString(kFirstLoginGame, today);
    Prefs::SaveString(kLastShowKey, today);
    return true;
}

}  // namespace

void OfferPopup::Take() {
    // Its button can still be hit while it is leaving.
    if (!IsShown()) return;
    Present(contents);
    Hide();
}

void UIDailyOfferManager::OnFirstFrame() {
    if (CanShowDailyOffer() && HotelLevel() > 1) Start(ShowWhenClear());
}

engine::Routine UIDailyOfferManager::ShowWhenClear() {
    // The welcome back and the piggy bank behind it go first.
    do {
        co_await engine::NextFrame();
    } while (Self().GetInParents<foundation::PanelRegistry>()->CheckHasUIOpen());
    Show();
}

}  // namespace meta
