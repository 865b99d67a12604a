/*
 * Brings couples into the spa on a timer. Once the summed frame times reach the spawn time, the
 * timer restarts and the desk is asked for a free waiting point; if it has one, two guests are
 * built under a new child object and sent there.
 */
#include "pool/guests/GuestSpawner.h"

#include "engine/timing/Time.h"
#include "pool/facilities/ReceptionDeskManager.h"
#include "pool/guests/Guest.h"
#include "pool/tutorial/TutorialPool.h"

namespace pool {
namespace {

Guest& MakeNext(const std::vector<engine::Template>& models, std::size_t& index, Object& couple, float side) {
    // The index steps before it is used, so three models come in the order 1, 2, 0, 1. The list
    // must not be empty.
    index = (index + 1) % models.size();
    return models[index].Instantiate({.position = {side, 0, 0}, .parent = &couple}).Require<Guest>();
}

}  // namespace

void GuestSpawner::OnCreateInstance() { isTut = TutorialPool::IsPending(); }

void GuestSpawner::OnUpdate() {
    if (isTut && hasSpawned) return;
    timer += engine::Time::Delta();
    if (!engine::Time::Reached(timer, PoolTimings::Load().spawnTime)) return;
    timer = 0;
    hasSpawned = true;
    SpawnCouple();
}

void GuestSpawner::SpawnCouple() {
    const auto point = ReceptionDeskManager::Instance()->GetDeskWaitPointAvailable();
    if (!point) return;

    Object& object = Self().AddChild("Couple");
    auto& couple = object.Add<GuestCouple>();
    couple.swimmer = MakeNext(maleList, maleIndex, object, -GuestCouple::kElbowRoom);
    couple.bather = MakeNext(femaleList, femaleIndex, object, GuestCouple::kElbowRoom);
    couple.swimmer->exitPosition = couple.bather->exitPosition = exitPoint;
    // Both guests are set by now, as the couple's arrival tests dereference both.
    couple.GoToDesk(*point);
    guestCouples.emplace_back(couple);
}

}  // namespace pool
