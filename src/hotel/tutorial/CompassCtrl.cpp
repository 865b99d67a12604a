#include "hotel/tutorial/CompassCtrl.h"

#include <algorithm>

#include "engine/scene/Find.h"
#include "engine/ui/Button.h"
#include "foundation/player/CameraFollow.h"
#include "hotel/pads/BuyPoint.h"

namespace hotel {
namespace {

constexpr int kPadsPerTour = 3;
constexpr float kSecondsPerPad = 0.75f;

}  // namespace

void CompassCtrl::OnFindReferences() {
    listCompass = engine::FindAll<Pad>(engine::Search::IncludeInactive);
    std::ranges::stable_partition(listCompass, [](const auto& pad) { return pad->Self().template Get<BuyPoint>(); });
    if (button) button->clicked.Connect(this, &CompassCtrl::FindBuyPoint);
}

void CompassCtrl::FindBuyPoint() {
    if (!IsFinding()) finding = Start(Finding());
}

// Which pads are on sale is asked at each tour, so that pads that a restore or a purchase has brought out since the
// scene began are shown too, up to the last of the list.
Routine CompassCtrl::Finding() {
    int count = 0;
    for (const auto& pad : listCompass) {
        if (!pad->IsOnSale()) continue;
        co_await foundation::CameraVisit(pad->Self(), kSecondsPerPad);
        if (++count == kPadsPerTour) break;
    }
}

}  // namespace hotel
