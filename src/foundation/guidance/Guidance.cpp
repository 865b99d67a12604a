/*
 * Shows markers and arrows from the FXManager's templates and ends them by one of two routes: a
 * bus message that reaches every enabled one, or the manager's list, which holds just the
 * registered markers.
 */
#include "foundation/guidance/Guidance.h"

#include "foundation/core/Keys.h"
#include "foundation/effects/FXManager.h"

namespace foundation::guidance {

DestinationArrowCtrl& ShowMarker(const engine::Object& place, int style) {
    auto& marker = FXManager::Show(&FXManager::destinationArrow, place.Position()).Require<DestinationArrowCtrl>();
    // Must follow Show: enabling a reused marker brings up the ring of its previous style.
    marker.SetIdToutorial(style);
    return marker;
}

DestinationArrowCtrl& ShowRegisteredMarker(const engine::Object& place, int style) {
    DestinationArrowCtrl& marker = ShowMarker(place, style);
    DestinationArrowManager::Instance()->destinationArrowCtrls.emplace_back(marker);
    return marker;
}

DirectionArrowCtrl& ShowArrow(engine::Object& from, engine::Object& to) {
    auto& arrow = FXManager::Show(&FXManager::directionArrow, from.Position()).Require<DirectionArrowCtrl>();
    arrow.SetPoint(from, to);
    return arrow;
}

void MarkersDone() { bus::Send(keys::DestinationArrowDone); }

void ArrowsDone() { bus::Send(keys::DirectionArrowDone); }

void CloseRegisteredMarkers() { DestinationArrowManager::Instance()->CloseDestinationArrowCtrl(); }

// Markers from plain ShowMarker stay, since they are not on the list and no DestinationArrowDone
// is sent.
void FinishStep() {
    ArrowsDone();
    CloseRegisteredMarkers();
}

}  // namespace foundation::guidance
