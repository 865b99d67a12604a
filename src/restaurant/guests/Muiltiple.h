#pragma once

#include "engine/scene/Template.h"
#include "restaurant/Forward.h"

namespace restaurant {

/// A party: a couple, or a man alone. The members are its children, and it is gone when all have left.
class Muiltiple : public Component {
public:
    /// The number of the areas that it uses.
    int idLobby = 0;
    /// The man first.
    Refs<Customer> customers;

    bool IsAlone() const { return customers.size() == 1; }
    void SpawnMember(const engine::Template& member, Vec3 localPosition);
    /// Sends each member to its spot of a place in the queue. At the head they report to the desk.
    void SetCue(const Object& place, bool isHead);
    /// The partner; empty for a man alone.
    Ref<Customer> GetDifferentPosCustomer(const Customer& member) const;
    void AllCustomerGoToExit();
    /// Each member calls it once, at the exit.
    void CheckCusIsDoneExitPoint();

private:
    int countCus = 0;
};

}  // namespace restaurant
