#include "restaurant/guests/CustomerMale.h"

#include <utility>

#include "engine/animation/Animator.h"
#include "engine/navigation/NavAgent.h"
#include "restaurant/bar/BarAreaCtrl.h"
#include "restaurant/guests/Muiltiple.h"
#include "restaurant/lobby/SpawnCustomer.h"
#include "restaurant/show/PoleCtrl.h"
#include "restaurant/toilets/ToiletCtrl.h"

namespace restaurant {

namespace {

/// How near he comes to where his partner was before both turn to leave.
constexpr float kRejoinDistance = 5;

}  // namespace

void CustomerMale::GoToDeskBar(SeatInDeskBar& seat) {
    seatInDeskBar = seat;
    seat.isFill = true;
    seat.customer = this;
    WalkTo(seat.Position(), [this] {
        objMove->SetPosition(objMove->Position() + stoolHeight * engine::kUp);
        anim->SetFloat("idSit", 1);
        anim->SetBool("isSitting", true);
        RotateCustomer(*seatInDeskBar->rotateCustomer);
        seatInDeskBar->OpenOrder();
    });
}

void CustomerMale::DoingAfterEat() {
    if (seatInDeskBar) {
        std::exchange(seatInDeskBar, nullptr)->Payment();
        // His stool is free for the next man alone, who would otherwise wait to be spawned until this one is out of
        // the door, behind every couple that came meanwhile: the bar would stand empty for a minute at a time, and a
        // show would often have nobody to dance.
        SpawnerManager(muiltiple->idLobby).DeductAloneCus();
        // Down as far as he went up, and before he may dance, so that he never hangs in the air.
        objMove->SetPosition(objMove->Position() - stoolHeight * engine::kUp);
        if (willJoinShow && GoToDancingInPole()) return;
    }
    GetPosToilet();
}

void CustomerMale::GetPosToilet() {
    if (const auto seat = Toilet().GetSeatToilet()) return GoToToilet(*seat);
    if (seatWaitPoint) return;
    seatWaitPoint = Toilet().GetWaitPoint();
    if (!seatWaitPoint) return muiltiple->AllCustomerGoToExit();
    seatWaitPoint->customer = this;
    anim->SetFloat("pee", 1);
    WalkTo(seatWaitPoint->Position(), [this] { Self().SetRotation(seatWaitPoint->Self().Rotation()); });
}

void CustomerMale::LeaveWaitPoint() {
    if (seatWaitPoint) seatWaitPoint->customer = nullptr;
    Vacate(seatWaitPoint);
}

void CustomerMale::GoToToilet(SeatToilet& seat) {
    LeaveWaitPoint();
    anim->SetFloat("pee", 1);
    WalkTo(seat.Position(), [this, taken = Ref<SeatToilet>(seat)] { Start(DoneToilet(taken)); });
}

Routine CustomerMale::DoneToilet(Ref<SeatToilet> seat) {
    anim->SetFloat("idSit", 0);
    anim->SetBool("isSitting", true);
    RotateCustomer(*seat->doorToilet);
    co_await engine::Seconds(timeToilet);
    seat->PeeDone();
    Toilet().PayPee();
    Toilet().CustomerInWaitPointFindToilet();
    if (!muiltiple->IsAlone()) co_await GoToFemaleCustomer();
    muiltiple->AllCustomerGoToExit();
}

Routine CustomerMale::GoToFemaleCustomer() {
    anim->SetFloat("pee", 0);
    WalkTo(muiltiple->GetDifferentPosCustomer(*this)->Position());
    co_await engine::Until([this] { return engine::Distance(Position(), agent->Destination()) <= kRejoinDistance; });
}

bool CustomerMale::GoToDancingInPole() {
    seatToDancePole = Pole().GetPosToDance();
    if (!seatToDancePole) return false;
    WalkTo(seatToDancePole->Position(), [this] {
        RotateCustomer(*seatToDancePole->posRotate);
        anim->SetFloat("idDance", static_cast<float>(seatToDancePole->idDance));
        anim->SetBool("isDance", true);
    });
    return true;
}

void CustomerMale::OnShowEnded() {
    if (seatToDancePole) GoToExitPoint();
}

void CustomerMale::LeavePlaces() {
    anim->SetBool("isDance", false);
    Vacate(seatToDancePole);
    LeaveWaitPoint();
}

}  // namespace restaurant
