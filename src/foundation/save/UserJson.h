#pragma once

#include <string>
#include <vector>

#include "foundation/save/HotelJson.h"

namespace foundation {

struct SkinJson {
    int id = 0;
    int isUnlock = 0;
    int amountSkin = 0;  ///< Duplicates held.
    int level = 0;
    int amountDone = 0;
    ENGINE_FIELDS(id, isUnlock, amountSkin, level, amountDone)
};

/// One step of the hotel's tutorial.
struct Toutorial {
    int id = 0;
    std::string name;
    int isDone = 0;
    ENGINE_FIELDS(id, name, isDone)
};

/// A local date and time.
struct DayJson {
    int year = 0;
    int month = 0;
    int day = 0;
    int hour = 0;
    int minute = 0;
    int seconds = 0;
    ENGINE_FIELDS(year, month, day, hour, minute, seconds)

    /// Like "2024/03/07 09:05:00".
    std::string ToString() const;
};

struct TimeJson {
    int hour = 0;
    int minute = 0;
    int seconds = 0;
    ENGINE_FIELDS(hour, minute, seconds)

    /// Like "09:05:00".
    std::string ToString() const;
};

/// The root of "User.json": the hotel, and what the player carries into every mode.
struct UserJson {
    static constexpr const char* kFileName = "User.json";

    int levelAbility = 1;
    int coinUpgradeAbility = 0;  ///< Ability coins, which are also the drone puzzle's coins.
    int experience = 0;          ///< The sum over the open hotels.
    int dayPlay = 0;
    int sesion = 0;
    int freePoint = 0;
    int vipPoint = 0;
    TimeJson timePlay;
    DayJson lastDay;
    std::vector<HotelJson> hotelList;
    std::vector<Toutorial> toutorials;  ///< Indexed by step id.
    DayJson daySpinWheel;               ///< The last spin of the lucky wheel that an ad paid for.
    int idSkin = 0;                     ///< The skin being worn.
    std::vector<SkinJson> listSkins;    ///< Indexed by skin id.
    int isIAP = 0;
    ENGINE_FIELDS(levelAbility, coinUpgradeAbility, experience, dayPlay, sesion, freePoint, vipPoint, timePlay, lastDay,
                  hotelList, toutorials, daySpinWheel, idSkin, listSkins, isIAP)

    void AddToutorial(int id, std::string name);

    /// Appends skins until there are `skinCount`. Only skin 0 comes unlocked.
    void AddSkinToJson(int skinCount);

    /// Sets `experience` to the sum over the hotels before the first closed one.
    void CheckUser();
};

}  // namespace foundation
