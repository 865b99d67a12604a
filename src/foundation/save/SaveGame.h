#pragma once

#include "foundation/core/Singleton.h"
#include "foundation/save/SharedSave.h"

namespace foundation {

/// The hotel scene's writer. Each operation changes one thing in the user record and writes "User.json" at once.
/// Hotels, zones and tutorial steps are taken by index, and a bad index throws. Rooms and staff are taken by id: every
/// record with that id changes, since older saves hold duplicates.
class SaveGame : public MoskSingleton<SaveGame, SharedSave> {
public:
    void SaveCash(int idHotel, int cashAmount);
    void SaveTotalCash(int idHotel, int cashAmount);
    void SaveGem(int idHotel, int gemAmount);
    void SaveExp(int idHotel, int expAmount);
    void SaveLevelHotel(int idHotel, int level);
    void SaveIsSetValueHotel(int idHotel);
    void SaveToutorial(int id, int done);

    void SavePurchaseAmountZone(int idHotel, int idZone, int amount);
    void SaveUnlockZone(int idHotel, int idZone);
    void SavePurchaseAmountToilet(int idHotel, int idZone, int amount);
    void SaveUnlockToilet(int idHotel, int idZone);

    void SavePurchaseAmountRoom(int idHotel, int idZone, int idRoom, int amount);
    void SaveRoomIsOpened(int idHotel, int idZone, int idRoom);
    void SaveLevelRoom(int idHotel, int idZone, int idRoom, int level);
    void SaveIdRoom(int idHotel, int idZone, int idRoom, int idInterior);
    void SaveRoomIsUpgrade(int idHotel, int idZone, int idRoom, int isUpgraded);

    void SavePurchaseAmountUpgradeCleaner(int idHotel, int idZone, int idCleaner, int amount);
    void SaveCleanerUnlock(int idHotel, int idZone, int idCleaner);
    void SaveLevelCleaner(int idHotel, int idZone, int idCleaner, int level);
    void SaveManyLevelIsUpgradeCleaner(int idHotel, int idZone, int idCleaner, int amount);

    void SavePurchaseAmountUpgradeLoader(int idHotel, const LoaderJson& loader, int amount);
    void SaveUnlockLoader(int idHotel, const LoaderJson& loader);
    void SaveLevelLoader(int idHotel, const LoaderJson& loader, int level);
    void SaveManyLevelIsUpgradeLoader(int idHotel, const LoaderJson& loader, int amount);

    void SavePurchaseAmountReceptionist(int idHotel, const ReceptionistJson& receptionist, int amount);
    void SaveReceptionistUnlock(int idHotel, const ReceptionistJson& receptionist);

    void SavePurchaseAmountParking(int idHotel, int amount);
    void SaveParkingIsOpened(int idHotel);
    void SaveLevelParking(int idHotel, int level);
    void SaveManyLevelIsUpgradeParking(int idHotel, int amount);
    void SavePurchaseAmountParkingMan(int idHotel, int id, int amount);
    void SaveUnlockParkingMan(int idHotel, int id);

    /// Writes the user record as it is, after changes made in place.
    void SaveGameEs() { SaveGameUserHotel(); }

private:
    void AnnounceAbility() override;

    HotelJson& Hotel(int idHotel) { return userJson.hotelList.at(idHotel); }
    ZoneJson& Zone(int idHotel, int idZone) { return Hotel(idHotel).zones.at(idZone); }
    LobbyJson& Lobby(int idHotel) { return Hotel(idHotel).lobbyJson; }

    void Set(int& field, int value);
    template <class Record>
    void SetEvery(std::vector<Record>& records, int id, int Record::*field, int value);
};

}  // namespace foundation
