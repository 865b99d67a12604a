/*
 * Instantiates a party's members beneath it, moves them through the queue and to the exit
 * together, and destroys itself when enough exits have been reported.
 */
#include "restaurant/guests/Muiltiple.h"

#include "restaurant/guests/Customer.h"

namespace restaurant {

namespace {

constexpr int kSpotAlone = 2;

}  // namespace

void Muiltiple::SpawnMember(const engine::Template& member, Vec3 localPosition) {
    Object& object = member.Instantiate({.position = localPosition, .rotation = engine::Yaw(180), .parent = &Self()});
    customers.emplace_back(object.Require<Customer>());
}

void Muiltiple::SetCue(const Object& place, bool isHead) {
    for (int i = 0; i < std::ssize(customers); ++i) {
        customers[i]->GoToWaitPointReceptionDesk(place.Child(IsAlone() ? kSpotAlone : i), isHead);
    }
}

Ref<Customer> Muiltiple::GetDifferentPosCustomer(const Customer& member) const {
    for (const auto& customer : customers) {
        if (customer.Get() != &member) return customer;
    }
    return nullptr;
}

void Muiltiple::AllCustomerGoToExit() {
    for (const auto& customer : customers) customer->GoToExitPoint();
}

void Muiltiple::CheckCusIsDoneExitPoint() {
    // A couple goes on the second report and a man alone on the first, so a member that reported
    // twice would end the party while its partner is still on the way.
    if (++countCus == std::ssize(customers)) Self().Destroy();
}

}  // namespace restaurant
