#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/storage/Prefs.h"
#include "foundation/player/PlayerController.h"
#include "playtest/PoolSaves.h"
#include "pool/carrying/Dispenser.h"
#include "pool/facilities/MudBaths.h"
#include "pool/facilities/PoolManager.h"
#include "pool/facilities/Saunas.h"
#include "pool/facilities/SeaSeat.h"
#include "pool/state/GameManager.h"

namespace pool {

/// A test in the real pool, entered with whatever preferences it needs.
class PoolTest : public testing::Test {
protected:
    /// Enters as a player who is past the tutorial.
    void Enter(const playtest::PoolKeys& keys = {}) {
        playtest::PreparePool(bot, keys);
        Crash();
    }

    void Crash() {
        bot.Kill();
        bot.LaunchInto("Pool");
        // The loading panel.
        bot.Wait(1.7f);
    }

    /// Puts the avatar there, as if it had just run up and stopped.
    void StandOn(const Component& place) {
        Player().Self().SetPosition(engine::Flat(place.Position()));
        bot.Swipe({270, 400}, {270, 403}, 0.05f);
    }

    void StepAside() {
        Player().Self().SetPosition(Player().Position() + 100.0f * engine::kForward);
        bot.Step(2);
    }

    static ReceiveStartingPointController& Dispenser(HoldObjectEnum kind) {
        return *FirstThat(engine::FindAll<ReceiveStartingPointController>(),
                          [=](const auto& each) { return each.kind == kind; });
    }

    static GameManager& Game() { return *GameManager::Instance(); }
    static foundation::PlayerController& Player() { return *foundation::PlayerController::Instance(); }
    static PlayerHold& Hands() { return Player().Self().Require<PlayerHold>(); }
    static TowelShelf& Shelf() { return *PoolManager::Instance()->towelShelf; }
    static SeaSeat& Seat(int id) { return *PoolManager::Instance()->seats.at(id); }
    static MudBath& Bath(int id) { return *MudBathManager::Instance()->mudBath.at(id); }
    static SaunaRoomController& Sauna(int id) { return *SaunaMananger::Instance()->roomControllers.at(id); }

    playtest::Bot bot;
};

}  // namespace pool
