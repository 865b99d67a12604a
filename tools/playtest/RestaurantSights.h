/*
 * Reaches the parts of the running restaurant from its singletons and zone lists. Nothing is
 * cached, so each call looks the part up afresh and follows a change of scene. Whatever is asked
 * for has to exist by then: the results are dereferenced on the spot, and the zone lists need a
 * first entry.
 */
#pragma once

#include "restaurant/bar/BarAreaCtrl.h"
#include "restaurant/bar/BoomgBeerCtrl.h"
#include "restaurant/carry/HoldCtrl.h"
#include "restaurant/carry/HumanHold.h"
#include "restaurant/dining/EatAreaCtrl.h"
#include "restaurant/dining/EatTime.h"
#include "restaurant/kitchen/MenuCtrl.h"
#include "restaurant/kitchen/MenuOrderCtrl.h"
#include "restaurant/lobby/DeskManager.h"
#include "restaurant/lobby/SpawnCustomer.h"
#include "restaurant/pads/SpendPoint.h"
#include "restaurant/player/CameraCrtl.h"
#include "restaurant/player/PlayerCtrl.h"
#include "restaurant/show/PoleCtrl.h"
#include "restaurant/state/GameManager.h"
#include "restaurant/state/RestaurantCtrl.h"
#include "restaurant/toilets/ToiletCtrl.h"

namespace playtest::sights {

// Short ways to the parts of the running restaurant, for the bot and the tests.

using namespace restaurant;

inline GameManager& Game() { return *GameManager::Instance(); }
inline PlayerCtrl& Player() { return *PlayerCtrl::Instance(); }
inline HoldCtrl& Hands() { return *Player().playerHoldFood->holdCtrl; }
inline LobbyAreaCtrl& Lobby() { return *Restaurant().lobbyCtrl.LobbyAreaCtrls.at(0); }
inline EatAreaCtrl& Dining() { return *Restaurant().eatZoneCtrl.eatAreaCtrls.at(0); }
inline EatTime& Table(int id = 0) { return *Dining().eatTimes.at(id); }
inline PoleCtrl& Pole() { return *Dining().poleCtrl; }
inline MenuCtrl& Menu() { return *Restaurant().kitchenZoneCtrl.menuCtrls.at(0); }
inline BarAreaCtrl& Bar() { return *Restaurant().barZoneCtrl.barAreaCtrls.at(0); }
// The lookup by name can come back empty, so pass only a beer that this bar has a tower for; for
// food of any kind, call GetBoomgBeerByName and test the result, as Restaurateur::Fetch does.
inline BoomgBeerCtrl& Tower(std::string_view beer = "Beer") { return *Bar().GetBoomgBeerByName(beer); }
inline ToiletCtrl& Toilets() { return *Restaurant().toiletManager.toiletCtrls.at(0); }
inline Ref<Object> Watched() { return restaurant::CameraCrtl::Instance()->camTarget; }

}  // namespace playtest::sights
