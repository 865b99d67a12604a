#pragma once

#include <vector>

#include "foundation/core/ToiLetSO.h"

namespace hotel {

/// One design of a room's level. The scene supplies its look (`RoomCtrl::designOf`).
struct LevelRoom {
    int exp = 0;
    /// Multiplies what the desk takes for the room.
    int money = 1;
    int gemChoose = 0;
    bool isAds = false;
    ENGINE_FIELDS(exp, money, gemChoose, isAds)

    bool IsFree() const { return gemChoose == 0 && !isAds; }
};

/// One level of a room.
struct RoomProfile {
    /// For buying the room.
    int exp = 0;
    int moneyToBuild = 0;
    /// What the desk takes for it.
    int moneyEarn = 0;
    // A guest tips one or the other.
    int minMoneyDrop = 0;
    int maxMoneyDrop = 0;
    std::vector<LevelRoom> listRoom;
    ENGINE_FIELDS(exp, moneyToBuild, moneyEarn, minMoneyDrop, maxMoneyDrop, listRoom)
};

/// A room's levels. Rooms are bought at level 1, so row 0 is unused.
struct RoomSO {
    static constexpr int kFirstLevel = 1;

    std::vector<RoomProfile> roomProfiles;
    ENGINE_FIELDS(roomProfiles)

    int TopLevel() const { return static_cast<int>(roomProfiles.size()) - 1; }
    void Check(engine::FieldVisitor& check) const;
};

/// The levels of something that is bought at level 0 and then upgraded.
template <class Profile>
struct LevelTable {
    std::vector<Profile> level;
    ENGINE_FIELDS(level)

    int TopLevel() const { return static_cast<int>(level.size()) - 1; }
    void Check(engine::FieldVisitor& check) const { check.That(!level.empty(), "level", "must not be empty"); }
};

/// Degrees a second, for cleaners and loaders of any level.
inline constexpr float kStaffTurningSpeed = 200;

struct CleanerProfile {
    float speed = 0;
    int price = 0;
    int expEarn = 0;
    ENGINE_FIELDS(speed, price, expEarn)

    void Check(engine::FieldVisitor& check) const;
};
using CleanerSO = LevelTable<CleanerProfile>;

/// One wing of the hotel.
struct ZoneProfile {
    /// The hotel level that its pad asks for.
    int starToOpenZone = 0;
    int moneyToExpandZone = 0;
    CleanerSO cleanerSO;
    foundation::ToiLetSO toiLetSo;
    /// By room id. The last one serves the remaining rooms too.
    std::vector<RoomSO> roomSOs;
    ENGINE_FIELDS(starToOpenZone, moneyToExpandZone, cleanerSO, toiLetSo, roomSOs)

    /// "hotel/zones.json", by zone id.
    static const std::vector<ZoneProfile>& LoadAll();
    static const ZoneProfile& Load(int idZone) { return LoadAll().at(idZone); }

    const RoomSO& Room(int idRoom) const;
    void Check(engine::FieldVisitor& check) const;
};

}  // namespace hotel
