#pragma once

#include "content/art/Modelling.h"

namespace content {

/// The hotel as its guests first see it, with its door at the origin and its front toward +z.
Model HotelFront();
Model Cloud();

}  // namespace content
