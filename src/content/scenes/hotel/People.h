#pragma once

#include <span>

#include "content/scenes/shared/PlayerRig.h"

namespace hotel {
class CustomerSpawner;
}

/// The guests, the staff and the player. Each member of staff is made of the object that it is given.
namespace content::hotelscene {

/// The coach that guests come from, their queue, and the coach that takes them away.
hotel::CustomerSpawner& BuildGuestFlow(engine::Object& root);

void FurnishReceptionist(engine::Object& object);
void FurnishCleaner(engine::Object& object, engine::Object& post);
void FurnishLoader(engine::Object& object, int id);
void FurnishAttendant(engine::Object& object);

/// The avatar with all that it needs in the hotel: its sense for pads, its reach, its rolls and its rides.
PlayerRig BuildHotelPlayer();

/// A ride that makes the player faster.
struct Ride {
    const char* name;
    Model (*model)();
};

/// By item id.
std::span<const Ride> Rides();

}  // namespace content::hotelscene
