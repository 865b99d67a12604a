#pragma once

#include "engine/scene/Template.h"
#include "restaurant/Forward.h"

namespace restaurant {

/// Brings parties in at its own position, out of sight, and lines them up in front of the desk.
class SpawnCustomer : public Component {
public:
    /// The places of the queue, head first. Each has three children: a couple stands on 0 and 1, a man alone on 2.
    Refs<Object> cues;
    // Their roots carry a CustomerMale or a CustomerFeMale.
    std::vector<engine::Template> maleCus;
    std::vector<engine::Template> feMaleCus;
    /// Where the man and the woman appear, from the spawner.
    Vec3 posSpawns[2] = {{0.5f, 0, 0}, {-0.5f, 0, 0}};
    float timeSpawn = 2;

    // Found.
    Ref<LobbyAreaCtrl> lobbyAreaCtrl;

    /// Only one couple comes until SpawnDelayTime, and no man alone.
    bool isTut = false;

    /// Spawns on a beat until the queue is full for the first time.
    void SpawnDelayTime();
    /// Adds a party to the queue if there is room. Men come alone for as long as the bar has seats for them.
    void Spawning();
    /// Takes the head off the queue, and moves the others up.
    void RemoveCustomer();
    /// A man alone has paid at the bar and left his stool.
    void DeductAloneCus();

    /// Head first.
    const Refs<Muiltiple>& Customers() const { return customers; }

private:
    void OnFindReferences() override;
    void OnFirstFrame() override;

    Refs<Muiltiple> customers;
    int countAloneCustomer = 0;
};

/// The spawner that the parties of the lobby with that id come from.
SpawnCustomer& SpawnerManager(int idLobby);

}  // namespace restaurant
