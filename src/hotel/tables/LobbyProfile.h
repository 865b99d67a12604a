/*
 * Lays out the tables of the lobby's staff and parking: three have a row for each level, counted
 * from 0, and the last is a single row.
 */
#pragma once

#include "hotel/tables/ZoneProfile.h"

namespace hotel {

struct ReceptionistProfile {
    int expEarn = 3;
    int price = 150;
    ENGINE_FIELDS(expEarn, price)

    void Check(engine::FieldVisitor& check) const;
};
using ReceptionistSO = LevelTable<ReceptionistProfile>;

struct LoaderProfile {
    int expEarn = 3;
    // LoaderCtrl::SetMeshCleaner copies this to the loader's NavAgent, so a new level's speed
    // counts once that has run.
    float speed = 1.5f;
    /// Rolls taken per trip.
    int paperAmount = 1;
    int price = 200;
    ENGINE_FIELDS(expEarn, speed, paperAmount, price)

    void Check(engine::FieldVisitor& check) const;
};
using LoaderSO = LevelTable<LoaderProfile>;

struct ParkingProfile {
    int carSlotAmount = 3;
    int purchareAmount = 100;
    ENGINE_FIELDS(carSlotAmount, purchareAmount)

    void Check(engine::FieldVisitor& check) const;
};
using ParkingSO = LevelTable<ParkingProfile>;

struct ParkingManProfile {
    int exp = 0;
    // The default of 0 fails Check, unlike the other defaults in these tables, so the data has to
    // give an amount.
    int purchaseAmount = 0;
    ENGINE_FIELDS(exp, purchaseAmount)

    void Check(engine::FieldVisitor& check) const;
};

/// The tables of what belongs to no zone.
struct LobbyProfile {
    ReceptionistSO receptionistSO;
    LoaderSO loaderSO;
    ParkingSO parkingSO;
    ParkingManProfile parkingManProfile;
    ENGINE_FIELDS(receptionistSO, loaderSO, parkingSO, parkingManProfile)

    /// "hotel/lobby.json".
    static const LobbyProfile& Load();
};

}  // namespace hotel
