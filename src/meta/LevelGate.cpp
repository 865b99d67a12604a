/*
 * Without a GameManager the level reads 0, which keeps gates of level 1 and up shut.
 */
#include "meta/LevelGate.h"

#include "hotel/state/GameManager.h"

namespace meta {

int HotelLevel() {
    const auto game = hotel::GameManager::Instance();
    return game ? game->levelExp : 0;
}

}  // namespace meta
