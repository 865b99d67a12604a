#pragma once

#include "foundation/save/UserJson.h"

namespace hotel {

/// The record of a new player who owns `hotel`.
foundation::UserJson InitSave(const foundation::HotelJson& hotel, int skinCount);

/// Makes a record that was read safe to play on: what it lacks comes from `fresh` (see InitSave), and numbers outside
/// the tables are clamped.
void Repair(foundation::UserJson& user, const foundation::UserJson& fresh, int idHotel);

}  // namespace hotel
