#pragma once

#include "foundation/player/CameraFollow.h"

namespace restaurant {

/// The restaurant's camera is the follow camera that all modes share: it trails the player, and visits what pads,
/// the desk, the menu and the tutorial point it at before they hand it back.
using CameraCrtl = foundation::CameraFollow;

}  // namespace restaurant
