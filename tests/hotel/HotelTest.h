#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/storage/Prefs.h"
#include "engine/storage/SaveFiles.h"
#include "foundation/player/Avatar.h"
#include "foundation/player/CameraFollow.h"
#include "hotel/rooms/RoomCtrl.h"
#include "hotel/rooms/ZoneCtrl.h"
#include "hotel/state/GameManager.h"
#include "hotel/state/Writer.h"
#include "playtest/Bot.h"

namespace hotel {

/// A test in the real hotel, entered with whatever record it needs.
class HotelTest : public testing::Test {
protected:
    using Record = foundation::HotelJson;

    /// Enters as a player who is past the lessons, with a new record after `edit`.
    void Enter(const std::function<void(Record&)>& edit = [](Record&) {}) {
        bot.LaunchInto("Game");
        edit(Writer().userJson.hotelList.at(0));
        Writer().SaveGameEs();
        for (const char* lesson : {"Tut", "fistTime"}) engine::Prefs::SaveInt(lesson, 1);
        Crash();
        // The opening screen.
        bot.Wait(1.5f);
    }

    /// A kill between two steps. What the test changed by itself since the last step counts as a step of its own, so it
    /// is committed first.
    void Crash() {
        engine::SaveFiles::Get().Commit();
        bot.Kill();
        bot.LaunchInto("Game");
    }

    /// Puts the avatar there, as if it had just run up and stopped.
    void StandOn(const Component& place) {
        Player().Self().SetPosition(place.Position());
        bot.Swipe({270, 400}, {270, 403}, 0.03f);
    }

    static void OpenZone(foundation::ZoneJson& zone) {
        zone.isOpened = 1;
        for (auto& room : zone.rooms) room = {.id = room.id, .level = 1, .isOpened = 1, .isUpgraded = room.id == 0};
    }
    static void HireCleaner(foundation::ZoneJson& zone) { zone.cleaners = {{.id = zone.id, .isUnlocked = 1}}; }
    static void HireReceptionist(Record& record) { record.lobbyJson.deskJson.receptionist.at(0).isUnlocked = 1; }

    static GameManager& Game() { return *GameManager::Instance(); }
    static HotelCtrl& Hotel() { return *HotelCtrl::Instance(); }
    static ZoneCtrl& Zone(int id) { return *Hotel().listZones.at(id); }
    static RoomCtrl& Room(int id, int zone = 0) { return *Zone(zone).rooms.at(id); }
    static foundation::Avatar& Player() { return *foundation::Avatar::Current(); }
    static bool IsCameraOnPlayer() { return foundation::CameraFollow::Instance()->camTarget.Get() == &Player().Self(); }

    playtest::Bot bot;
};

}  // namespace hotel
