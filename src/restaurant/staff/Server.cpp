/*
 * Drives a worker through errands, while subclasses supply the orders, the places and the way of
 * serving. Each step brings the line up to date, then looks at its tower, and acts on the errand
 * only once the agent has arrived. CheckIsHold chooses an errand afresh, and Go sets out on it.
 */
#include "restaurant/staff/Server.h"

#include "engine/animation/Animator.h"
#include "engine/navigation/NavAgent.h"
#include "restaurant/bar/BarAreaCtrl.h"
#include "restaurant/bar/BoomgBeerCtrl.h"
#include "restaurant/carry/HoldCtrl.h"
#include "restaurant/carry/HumanHold.h"
#include "restaurant/kitchen/MenuCtrl.h"
#include "restaurant/kitchen/MenuOrderCtrl.h"

namespace restaurant {

void Server::OnFindReferences() {
    agent = Self().Require<engine::NavAgent>();
    staffHold = Self().Require<StaffHold>();
}

bool Server::IsIdle() const { return errand == Errand::Wait && agent->Arrived(); }

bool Server::IsTowerDry() const { return boomgBeerCtrl && !boomgBeerCtrl->IsFill(); }

void Server::OnUpdate() {
    FollowOrder();
    FollowTower();
    if (agent->Arrived()) Arrive();
    staffHold->anim->SetBool(animWalk, !agent->Arrived());
}

// Anyone may serve an order ahead of its worker, so what is still wanted is asked anew on every step.
void Server::FollowOrder() {
    // Asked before `menu` may be let go below, since it needs the menu.
    if (food && menu->Wanted(food->Name()) == 0) StartLine(nullptr);
    if (menu && menu->IsDoneMenuOrder()) menu = nullptr;
    if (!menu) ClaimOrder();
    // A throw is finished first: a new line would go through CheckIsHold and start the throw over.
    if (!menu || food || errand == Errand::Throw) return;
    if (const Food* next = NextLine()) StartLine(next);
}

void Server::StartLine(const Food* next) {
    food = next;
    boomgBeerCtrl = food ? Bar().GetBoomgBeerByName(food->Name()) : nullptr;
    CheckIsHold();
}

void Server::FollowTower() {
    const bool isFetchingTower = errand == Errand::TakeBoomgBeer || errand == Errand::FillBoomgBeer;
    // With a dry tower, a worker on his way to take food turns aside if he minds. Otherwise one
    // who is fetching or filling a tower chooses again, as it no longer needs him.
    if (IsTowerDry() ? errand == Errand::GoToTakeFood && MindsDryTower() : isFetchingTower) CheckIsHold();
}

void Server::CheckIsHold() {
    // The order matters: hands are emptied before anything is fetched, and a dry tower is seen to
    // before food is taken from it.
    if (staffHold->IsHolding()) return Go(Errand::Throw, staffHold->holdCtrl->IsBoomg() ? *posThrowBoomg : *posThrow);
    if (IsTowerDry()) return Go(Errand::TakeBoomgBeer, *boomgBeerCtrl->posTakeBoomgBeer);
    if (const Ref<Object> place = food ? PlaceOfFood() : nullptr) return Go(Errand::GoToTakeFood, *place);
    Go(Errand::Wait, *waitPont);
}

void Server::Go(Errand next, const Object& place) {
    errand = next;
    // Ends the taking or throwing of the last errand, so that nothing goes on during the walk.
    // Arrive sets these again where they are needed.
    staffHold->manyHold = 0;
    staffHold->isThrow = false;
    agent->SetDestination(place.Position());
}

void Server::Arrive() {
    switch (errand) {
        case Errand::Wait: Self().SetRotation(waitPont->Rotation()); break;
        case Errand::TakeBoomgBeer:
            staffHold->manyHold = 1;
            if (staffHold->CheckEnoughHold()) Go(Errand::FillBoomgBeer, *boomgBeerCtrl->posFillBoomgBeerOrTakeBeer);
            break;
        // Doesn't change the errand: once the tower is filled, FollowTower moves him on.
        case Errand::FillBoomgBeer: boomgBeerCtrl->Refill(*staffHold->holdCtrl); break;
        case Errand::GoToTakeFood:
            errand = Errand::TakeFood;
            staffHold->manyHold = menu->Wanted(food->Name());
            break;
        case Errand::TakeFood:
            // A tower that runs dry midway sends him off with what he has, rather than leaving him
            // to wait there.
            if (staffHold->CheckEnoughHold() || IsTowerDry()) Go(Errand::SendFood, *posReceiveFood);
            break;
        case Errand::SendFood:
            HandOver();
            // A finished line is left to FollowOrder, which drops it on the next step.
            if (menu->Wanted(food->Name()) > 0) CheckIsHold();
            break;
        case Errand::Throw:
            staffHold->isThrow = true;
            if (!staffHold->IsHolding()) CheckIsHold();
            break;
    }
}

bool Server::ServeOne() {
    // The order is asked first, so an item leaves his hands only if it was still wanted.
    if (!menu->TakeFood(food->Name())) return false;
    staffHold->holdCtrl->DeductItemByName(food->Name());
    return true;
}

}  // namespace restaurant
