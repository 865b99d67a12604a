#pragma once

#include "hotel/Forward.h"
#include "playtest/Bot.h"

namespace hotel {
class GameManager;
}

/// The daily work of a young hotel, done by hand. Each chore puts away the ads and offers that get in its way.
namespace playtest::chores {

hotel::GameManager& Game();
hotel::DeskManager& Desk();
hotel::ZoneCtrl& FirstZone();
hotel::RoomCtrl& Room(int id);

/// Walks there, and on again after any interruption, but stops for a level-up panel.
void GoTo(Bot& bot, engine::Object& place);
/// Stands at the desk until a couple has been sent to a room.
void CheckIn(Bot& bot);
void Clean(Bot& bot, hotel::RoomCtrl& room);
/// Does whatever chore is due until there is this much cash in hand.
void Earn(Bot& bot, int cash);
/// Earns the price, and pays it.
void Buy(Bot& bot, hotel::Pad& pad);

}  // namespace playtest::chores
