/*
 * Fills the queue with new parties and keeps it in step with the cues: the party at index i stands
 * at cue i, and only index 0 is sent as the head. Outside the tutorial a repeating Spawning builds
 * up the queue; the desk also calls RemoveCustomer and then Spawning as it seats parties.
 */
#include "restaurant/lobby/SpawnCustomer.h"

#include <algorithm>

#include "engine/timing/Random.h"
#include "restaurant/bar/BarAreaCtrl.h"
#include "restaurant/guests/Muiltiple.h"
#include "restaurant/lobby/DeskManager.h"
#include "restaurant/state/RestaurantCtrl.h"

namespace restaurant {

using engine::Random;

void SpawnCustomer::OnFindReferences() { lobbyAreaCtrl = Self().GetInParents<LobbyAreaCtrl>(); }

void SpawnCustomer::OnFirstFrame() { isTut ? Spawning() : SpawnDelayTime(); }

void SpawnCustomer::SpawnDelayTime() { InvokeRepeating("Spawning", 1, timeSpawn, &SpawnCustomer::Spawning); }

void SpawnCustomer::Spawning() {
    if (customers.size() >= cues.size()) return CancelInvoke("Spawning");
    const BarAreaCtrl& bar = *Restaurant().barZoneCtrl.barAreaCtrls.at(lobbyAreaCtrl->id);
    // The count covers men from their spawning until DeductAloneCus, those in the queue included.
    // With three seats, a fourth man alone can't come until one of the three has been deducted.
    const bool isAlone = !isTut && bar.IsUnlock() && countAloneCustomer < std::ssize(bar.seats);

    auto& party = Object::Create("Party", Position()).Add<Muiltiple>();
    party.idLobby = lobbyAreaCtrl->id;
    party.SpawnMember(Random::Pick(maleCus), posSpawns[0]);
    if (isAlone) {
        ++countAloneCustomer;
    } else {
        party.SpawnMember(Random::Pick(feMaleCus), posSpawns[1]);
    }
    party.SetCue(*cues[customers.size()], customers.empty());
    customers.emplace_back(party);
}

void SpawnCustomer::RemoveCustomer() {
    customers.erase(customers.begin());
    for (std::size_t i = 0; i < customers.size(); ++i) customers[i]->SetCue(*cues[i], i == 0);
}

void SpawnCustomer::DeductAloneCus() { countAloneCustomer = std::max(countAloneCustomer - 1, 0); }

SpawnCustomer& SpawnerManager(int idLobby) { return *Restaurant().lobbyCtrl.LobbyAreaCtrls.at(idLobby)->spawnCustomer; }

}  // namespace restaurant
