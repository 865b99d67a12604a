/*
 * Keeps the queue, the parked cars, the gate and the pads of the car park in step. SetValue binds
 * the saved record, which IsOpened and FreeSlots read, so it has to run before them. A car enters
 * by Enqueue, is moved to the parked list by AdmitNext, and stops counting once it destroys
 * itself.
 */
#include "hotel/parking/ParkingManager.h"

#include <algorithm>

#include <utility>

#include "hotel/cash/MoneyCollector.h"
#include "hotel/guests/Doors.h"
#include "hotel/pads/LobbyPads.h"
#include "hotel/pads/OfferedUpgrade.h"
#include "hotel/parking/Cars.h"
#include "hotel/parking/ParkingManCtrl.h"
#include "hotel/tables/LobbyProfile.h"

namespace hotel {
namespace {

constexpr int kParkingFee = 5;

}  // namespace

void ParkingManager::OnFindReferences() {
    moneyCollector = FindPart<MoneyCollector>(*this);
    parkingManCtrl = FindPart<ParkingManCtrl>(*this);
    buyPoint = FindPart<ParkingBuyPoint>(*this);
    buyPoint->parking = this;
    upgradeParking = FindPart<UpgradeParking>(*this);
    upgradeParking->parkingManager = this;
}

void ParkingManager::OnCreateInstance() {
    // The pad starts locked and hidden. The messages heard in OnEnable lift the lock and reveal it
    // separately.
    buyPoint->SetCheckUnlock(false);
    buyPoint->Self().SetActive(false);
}

void ParkingManager::OnEnable() {
    bus::ListenWhileEnabled(keys::OpenBuyPointParking, this, [this] { buyPoint->SetCheckUnlock(true); });
    bus::ListenWhileEnabled(keys::NotOpenBuyPointParking, this, [this] { buyPoint->SetCheckUnlock(false); });
    bus::ListenWhileEnabled(keys::ActiveBuyPointParking, this, [this] { buyPoint->Reveal(); });
    bus::ListenWhileEnabled(keys::OpenUpgradeParking, this, [this] { upgradeParking->Offer(); });
}

void ParkingManager::SetValue(const foundation::ParkingJson& saved) {
    parkingJson.Bind(saved);
    buyPoint->Restore(saved.purchareAmount);
    // The attendant's pad gets its saved amount before Unlock sends the message that may show or
    // hide it.
    if (parkingManCtrl) parkingManCtrl->SetValue(saved.parkingManJsons);
    Unlock();
}

void ParkingManager::Unlock() {
    upgradeParking->Refresh();
    bus::Send(IsOpened() ? keys::OpenBuyPointParkingMan : keys::CloseBuyPointParkingMan);
}

int ParkingManager::FreeSlots() const {
    // A car that has gone leaves an empty reference here, which is not counted. With 6 slots at
    // this level and 4 cars still present, 2 are free.
    const auto parked = std::ranges::count_if(carsInParking, [](const auto& car) { return static_cast<bool>(car); });
    return LobbyProfile::Load().parkingSO.level.at(parkingJson->level).carSlotAmount - static_cast<int>(parked);
}

void ParkingManager::Enqueue(CarController& car) {
    // The size before the append is the index of the first empty place: with two cars waiting, the
    // new one goes to carPoints[2]. A full queue makes at() throw, so callers ask HasRoomInQueue
    // first.
    car.QueueAt(carPoints.at(carsInQueue.size())->Position());
    carsInQueue.emplace_back(car);
}

bool ParkingManager::IsNextInQueue(const CarController& car) const {
    return !carsInQueue.empty() && carsInQueue.front().Get() == &car;
}

void ParkingManager::AdmitNext() {
    // Needs a queue that is not empty. The reference is copied because the erase below removes the
    // element it came from.
    const Ref<CarController> car = carsInQueue.front();
    carsInQueue.erase(carsInQueue.begin());
    for (std::size_t i = 0; i < carsInQueue.size(); ++i) carsInQueue[i]->QueueAt(carPoints[i]->Position());

    SetGateOpen(true);
    // The fee is laid where the car waited, before Park sends it off.
    moneyCollector->AddMoney(car->Position(), kParkingFee);
    car->Park(endPos->Position(), parkingTime);
    std::erase(carsInParking, nullptr);
    carsInParking.push_back(car);
}

void ParkingManager::SetGateOpen(bool open) {
    // Acts only on a change. The gate's trigger asks for a close again and again while the car
    // park is full, and each request would otherwise swing the gate anew.
    if (std::exchange(isGateOpen, open) != open) SwingGate(*anim, open);
}

}  // namespace hotel
