/*
 * Runs the acrobat at a pole: the usual act, and a timed special show that drops cash or gems and
 * sets the guests dancing or cheering. OnUpdate starts the usual act once and reveals the ad pad,
 * whose reward calls Special; that starts RunShow. ResetDancing is reached both from the
 * animator's event and from the end of RunShow, so it has to bear being run twice in one show.
 */
#include "restaurant/show/PoleCtrl.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/timing/Random.h"
#include "foundation/core/Keys.h"
#include "restaurant/dining/EatAreaCtrl.h"
#include "restaurant/lobby/DeskManager.h"
#include "restaurant/save/SaveGameManager.h"
#include "restaurant/state/AudioManager.h"
#include "restaurant/state/RestaurantCtrl.h"
#include "restaurant/tables/RestaurantProfile.h"

namespace restaurant {

namespace {

constexpr float kDropSeconds = 5;

}  // namespace

void PoleCtrl::OnFindReferences() {
    seatToDancePoles = FindParts<SeatToDancePole>(*this);
    seatToCheers = FindParts<SeatToCheer>(*this);
    moneyCollector = FindPart<MoneyCollector>(*this);
    animatorDancer->Listen("StopSpecialSound", this, &PoleCtrl::ResetDancing);
}

void PoleCtrl::SaveState() const {
    Writer().SaveStatePole(id, Self().GetInParents<EatAreaCtrl>()->id, IsUnlock(), PriceLeft(), level);
}

int PoleCtrl::FullPrice() const { return RestaurantProfile::Load().poleSOs.at(id).level.front().price; }

const PoleProfile& PoleCtrl::Profile() const { return RowOf(RestaurantProfile::Load().poleSOs.at(id).level, level); }

DeskManager& PoleCtrl::Desk() const {
    // The dining area's id is also the index of its lobby area, so the two must be numbered alike.
    return *Restaurant().lobbyCtrl.LobbyAreaCtrls.at(Self().GetInParents<EatAreaCtrl>()->id)->deskManager;
}

void PoleCtrl::OnUpdate() {
    // These conditions may come true in any order, so they are asked on each step until
    // `isDancing` closes the matter.
    if (isDancing || !isHasCus || !IsUnlock() || !animatorDancer->IsRunning()) return;
    isDancing = true;
    animatorDancer->SetBool("isDance", true);
    adsSpecial->SetActive(true);
}

void PoleCtrl::Special() {
    if (!show.IsRunning()) show = Start(RunShow());
}

Routine PoleCtrl::RunShow() {
    adsSpecial->SetActive(false);
    animatorDancer->SetFloat("idDance", static_cast<float>(AudioManager::Instance()->GetSpecialSound() + 1));
    bus::Send(keys::SetCustomerWillDanceOrCheer);
    Desk().isSetCusDance = true;
    // Drops one item at the start of each stretch: 60 seconds give 12 drops, and 12 seconds give
    // 3, with a last wait of 2.
    for (float left = timeToDance; left > 0; left -= kDropSeconds) {
        SpawningItemSpecial();
        co_await engine::Seconds(std::min(left, kDropSeconds));
    }
    ResetDancing();
    adsSpecial->SetActive(true);
}

void PoleCtrl::SpawningItemSpecial() {
    const MoneyCollector::Kind kind = CalculateProportionCashAndGem();
    moneyCollector->SpawnMoney(kind == MoneyCollector::Kind::Cash ? Profile().moneyEarn : Profile().gemEarn, kind);
}

MoneyCollector::Kind PoleCtrl::CalculateProportionCashAndGem() const {
    const PoleProfile& row = Profile();
    // With weights 3 and 1, cash takes the part below 3 of a range of 4, so about three drops in
    // four.
    const bool isCash = engine::Random::Range(0, row.weightMoney + row.weightGem) < row.weightMoney;
    return isCash ? MoneyCollector::Kind::Cash : MoneyCollector::Kind::Gem;
}

// The act's own end calls this a little before the show's.
void PoleCtrl::ResetDancing() {
    AudioManager::Instance()->StopSpecialSound();
    animatorDancer->SetFloat("idDance", 0);
    Desk().isSetCusDance = false;
    bus::Send(keys::SetCustomerWillNotDanceOrCheer);
    bus::Send(keys::DoneDanceOrCheer);
}

}  // namespace restaurant
