/*
 * Turns each change of the hotel's progress into two steps: find the field inside the user record,
 * then assign it and hand the whole record on for writing. Fields reached by index go through Set,
 * those reached by id through SetEvery, and both end in SaveGameEs. While a batch is open that
 * last step only marks the write as due, so several calls can reach the file as one. Amounts are
 * new values, not differences.
 */
#include "foundation/save/SaveGame.h"

#include "foundation/core/Keys.h"

namespace foundation {

// Announce in the base class reaches this override, so the hotel sends the coins a second time,
// alone, under a key of their own.
void SaveGame::AnnounceAbility() {
    SharedSave::AnnounceAbility();
    bus::Send(keys::SetCoinAmount, userJson.coinUpgradeAbility);
}

// `field` must lie inside userJson, since that record is what gets written. The callers' lookups
// run first, so a bad index throws before anything is changed or saved.
void SaveGame::Set(int& field, int value) {
    field = value;
    SaveGameEs();
}

// Takes a pointer to member, so one loop serves rooms and all kinds of staff. It doesn't stop at
// the first match: with ids 0, 1, 1 and `id` 1, the second and third records both change. An
// unknown id changes nothing, though the record is still written.
template <class Record>
void SaveGame::SetEvery(std::vector<Record>& records, int id, int Record::*field, int value) {
    for (Record& record : records) {
        if (record.id == id) record.*field = value;
    }
    SaveGameEs();
}

// Takes the balance after the change: paying 20 out of 100 is saved as 80. The running total is
// separate and has its own call below.
void SaveGame::SaveCash(int idHotel, int cashAmount) { Set(Hotel(idHotel).cashAmount, cashAmount); }

void SaveGame::SaveTotalCash(int idHotel, int cashAmount) { Set(Hotel(idHotel).totalCashAmount, cashAmount); }

// GemAmount reads hotel 0, so only `idHotel` 0 changes the balance that the modes share.
void SaveGame::SaveGem(int idHotel, int gemAmount) { Set(Hotel(idHotel).gemAmount, gemAmount); }

void SaveGame::SaveExp(int idHotel, int expAmount) {
    // Experience is kept in the hotel and in the user record. This first assignment doesn't save,
    // so both copies go out in the one write that Set makes.
    Hotel(idHotel).expAmount = expAmount;
    Set(userJson.experience, expAmount);
}

void SaveGame::SaveLevelHotel(int idHotel, int level) { Set(Hotel(idHotel).level, level); }

void SaveGame::SaveIsSetValueHotel(int idHotel) { Set(Hotel(idHotel).isSetValue, 1); }

void SaveGame::SaveToutorial(int id, int done) { Set(userJson.toutorials.at(id).isDone, done); }

void SaveGame::SavePurchaseAmountZone(int idHotel, int idZone, int amount) {
    Set(Zone(idHotel, idZone).purchareAmount, amount);
}

// Only the flag changes; the price has its own call. A batch around the two keeps them in one
// write.
void SaveGame::SaveUnlockZone(int idHotel, int idZone) { Set(Zone(idHotel, idZone).isOpened, 1); }

void SaveGame::SavePurchaseAmountToilet(int idHotel, int idZone, int amount) {
    Set(Zone(idHotel, idZone).toiletJson.purchareAmount, amount);
}

void SaveGame::SaveUnlockToilet(int idHotel, int idZone) { Set(Zone(idHotel, idZone).toiletJson.isUnlocked, 1); }

void SaveGame::SavePurchaseAmountRoom(int idHotel, int idZone, int idRoom, int amount) {
    // The search stays within the given zone, so a room with the same id in another zone keeps its
    // price.
    SetEvery(Zone(idHotel, idZone).rooms, idRoom, &RoomJson::purchareAmount, amount);
}

void SaveGame::SaveRoomIsOpened(int idHotel, int idZone, int idRoom) {
    SetEvery(Zone(idHotel, idZone).rooms, idRoom, &RoomJson::isOpened, 1);
}

void SaveGame::SaveLevelRoom(int idHotel, int idZone, int idRoom, int level) {
    SetEvery(Zone(idHotel, idZone).rooms, idRoom, &RoomJson::level, level);
}

void SaveGame::SaveIdRoom(int idHotel, int idZone, int idRoom, int idInterior) {
    // The value may also be RoomJson::kChoosing, which keeps a pending choice of design in the
    // save.
    SetEvery(Zone(idHotel, idZone).rooms, idRoom, &RoomJson::idInterior, idInterior);
}

// Unlike the opened and unlocked flags, this one goes both ways: 1 puts the offer on the room and
// 0 takes it off.
void SaveGame::SaveRoomIsUpgrade(int idHotel, int idZone, int idRoom, int isUpgraded) {
    SetEvery(Zone(idHotel, idZone).rooms, idRoom, &RoomJson::isUpgraded, isUpgraded);
}

void SaveGame::SavePurchaseAmountUpgradeCleaner(int idHotel, int idZone, int idCleaner, int amount) {
    SetEvery(Zone(idHotel, idZone).cleaners, idCleaner, &CleanerJson::purchareAmount, amount);
}

void SaveGame::SaveCleanerUnlock(int idHotel, int idZone, int idCleaner) {
    SetEvery(Zone(idHotel, idZone).cleaners, idCleaner, &CleanerJson::isUnlocked, 1);
}

void SaveGame::SaveLevelCleaner(int idHotel, int idZone, int idCleaner, int level) {
    SetEvery(Zone(idHotel, idZone).cleaners, idCleaner, &CleanerJson::level, level);
}

void SaveGame::SaveManyLevelIsUpgradeCleaner(int idHotel, int idZone, int idCleaner, int amount) {
    SetEvery(Zone(idHotel, idZone).cleaners, idCleaner, &CleanerJson::manyLevelIsUpgradeCleaner, amount);
}

// Only the id of `loader` is read. The change goes to the hotel's own list, so a copy held by the
// caller keeps its old values.
void SaveGame::SavePurchaseAmountUpgradeLoader(int idHotel, const LoaderJson& loader, int amount) {
    SetEvery(Lobby(idHotel).storageJson.loaders, loader.id, &LoaderJson::purchareAmount, amount);
}

void SaveGame::SaveUnlockLoader(int idHotel, const LoaderJson& loader) {
    SetEvery(Lobby(idHotel).storageJson.loaders, loader.id, &LoaderJson::isUnlock, 1);
}

void SaveGame::SaveLevelLoader(int idHotel, const LoaderJson& loader, int level) {
    SetEvery(Lobby(idHotel).storageJson.loaders, loader.id, &LoaderJson::level, level);
}

void SaveGame::SaveManyLevelIsUpgradeLoader(int idHotel, const LoaderJson& loader, int amount) {
    SetEvery(Lobby(idHotel).storageJson.loaders, loader.id, &LoaderJson::manyLevelIsUpgradeLoader, amount);
}

void SaveGame::SavePurchaseAmountReceptionist(int idHotel, const ReceptionistJson& receptionist, int amount) {
    SetEvery(Lobby(idHotel).deskJson.receptionist, receptionist.id, &ReceptionistJson::purchareAmount, amount);
}

void SaveGame::SaveReceptionistUnlock(int idHotel, const ReceptionistJson& receptionist) {
    SetEvery(Lobby(idHotel).deskJson.receptionist, receptionist.id, &ReceptionistJson::isUnlocked, 1);
}

void SaveGame::SavePurchaseAmountParking(int idHotel, int amount) {
    Set(Lobby(idHotel).parkingJson.purchareAmount, amount);
}

void SaveGame::SaveParkingIsOpened(int idHotel) { Set(Lobby(idHotel).parkingJson.isOpened, 1); }

void SaveGame::SaveLevelParking(int idHotel, int level) { Set(Lobby(idHotel).parkingJson.level, level); }

void SaveGame::SaveManyLevelIsUpgradeParking(int idHotel, int amount) {
    Set(Lobby(idHotel).parkingJson.manyLevelUp, amount);
}

void SaveGame::SavePurchaseAmountParkingMan(int idHotel, int id, int amount) {
    // This field is spelt differently from the `purchareAmount` of the other records, and both
    // spellings belong to the stored format.
    SetEvery(Lobby(idHotel).parkingJson.parkingManJsons, id, &ParkingManJson::purchaseAmount, amount);
}

void SaveGame::SaveUnlockParkingMan(int idHotel, int id) {
    SetEvery(Lobby(idHotel).parkingJson.parkingManJsons, id, &ParkingManJson::isUnlock, 1);
}

}  // namespace foundation
