#pragma once

#include <span>

#include "content/art/characters/Look.h"

/// The cast. Staff levels run from 0 to 2; anything outside is clamped.
namespace content::looks {

/// The player, in the red jacket and pillbox hat.
Look Bellhop();

std::span<const Look> MaleGuests();
std::span<const Look> FemaleGuests();
/// The same person changed for the pool.
Look InSwimwear(const Look& dressed);

Look Receptionist(int level);
Look Cleaner(int level);
Look Loader(int level);
Look ParkingAttendant();

}  // namespace content::looks
