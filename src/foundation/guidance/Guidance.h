#pragma once

#include "foundation/guidance/DestinationArrowCtrl.h"
#include "foundation/guidance/DirectionArrowCtrl.h"

/// The gestures that every mode's tutorial is made of. They use the templates of the scene's FXManager.
namespace foundation::guidance {

/// Styles of a marker.
inline constexpr int kSpotStyle = 1;
inline constexpr int kPlaceStyle = 2;

/// A marker that stays until its own `Done`, or `MarkersDone`.
DestinationArrowCtrl& ShowMarker(const engine::Object& place, int style = kPlaceStyle);
/// A marker that `CloseRegisteredMarkers` and `FinishStep` finish too.
DestinationArrowCtrl& ShowRegisteredMarker(const engine::Object& place, int style = kPlaceStyle);
DirectionArrowCtrl& ShowArrow(engine::Object& from, engine::Object& to);

void MarkersDone();
void ArrowsDone();
void CloseRegisteredMarkers();
/// Ends the arrows and the registered markers.
void FinishStep();

}  // namespace foundation::guidance
