#pragma once

#include "playtest/Restaurateur.h"

namespace playtest::dining {

/// Starts the program in the restaurant, and waits for its loading bar.
void Enter(Bot& bot);
/// Lets things settle for a moment before the milestone's picture.
void Picture(Bot& bot, std::string_view name, float after = 0.8f);

// What `restaurant-tutorial` goes on to, each from a prepared save.
void WatchTheBarman(Bot& bot);
void ServeAheadOfTheStaff(Bot& bot);
void RepairAToilet(Bot& bot);
void PutOnAShow(Bot& bot);
void LeaveAndReturn(Bot& bot);

}  // namespace playtest::dining
