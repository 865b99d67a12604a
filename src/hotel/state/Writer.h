#pragma once

#include "foundation/save/SaveGame.h"
#include "hotel/state/HotelCtrl.h"

namespace hotel {

using SaveBatch = foundation::SharedSave::Batch;

/// The scene's writer, and the id under which it keeps this hotel.
inline foundation::SaveGame& Writer() { return *foundation::SaveGame::Instance(); }
inline int HotelId() { return HotelCtrl::Instance()->id; }

}  // namespace hotel
