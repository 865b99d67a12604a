#pragma once

#include <map>
#include <string>
#include <string_view>

/// The small copy of the player's progress that is kept as a cloud document. The maps go by scene-object name, except
/// that cleaners go by their zone's id.
namespace foundation::cloud {

struct Cleaner {
    int id = 0;
    int isUnlocked = 0;
    int money = 0;
};

struct Room {
    int id = 0;
    int isUnlocked = 0;
    int level = 0;
    int money = 0;
    int purchaseAmount = 0;
};

struct Zone {
    int id = 0;
    int isUnlocked = 0;
    int purchaseAmount = 0;
    std::map<std::string, Cleaner> cleaners;
    std::map<std::string, Room> rooms;
};

struct Hotel {
    int id = 0;
    std::map<std::string, Zone> zones;
};

struct User {
    int exp = 0;
    int level = 1;
    int cash = 0;
    std::map<std::string, Hotel> hotels;

    /// The whole document, as JSON.
    std::string CreateDictionary() const;
    /// Takes the three numbers from a document. False, with nothing changed, if it doesn't hold them.
    bool ReadTotals(std::string_view json);
};

}  // namespace foundation::cloud
