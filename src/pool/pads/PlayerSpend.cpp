/*
 * Moves cash from the player to the pad underfoot. Trigger events choose the pad, each stay step
 * pays one slice or says why not, and LeavePad ends the visit and saves if anything was paid. Two
 * flags outlast a single payment: one for having paid since the player last moved, and one that
 * holds back a pad that was entered at such a stop.
 */
#include "pool/pads/PlayerSpend.h"

#include <algorithm>
#include <utility>

#include "engine/physics/Collider.h"
#include "engine/platform/Application.h"
#include "engine/platform/Input.h"
#include "engine/timing/Random.h"
#include "foundation/audio/Switches.h"
#include "foundation/core/ObjectPooling.h"
#include "foundation/player/Avatar.h"
#include "pool/display/Panels.h"
#include "pool/pads/Pad.h"
#include "pool/state/AudioManagerPool.h"
#include "pool/state/GameManager.h"
#include "pool/tutorial/TutorialPool.h"

namespace pool {
namespace {

constexpr int kBuzzMilliseconds = 30;

bool IsMoving() { return foundation::Avatar::Current()->isMove; }

}  // namespace

// 1001 left gives 50, 1000 gives 20, and 101 gives 20, which leaves 81 to go by ones.
int SliceFor(int priceLeft) { return priceLeft > 1000 ? 50 : priceLeft > 100 ? 20 : 1; }

void PlayerSpend::OnTriggerEnter(Collider& other) {
    auto* entered = other.Self().Get<Pad>();
    if (!entered || !entered->TakesCash()) return;
    // Leaving the old pad first saves what was paid on it and stops its paying sound.
    if (pad) LeavePad();
    pad = entered;
    appearedUnderfoot = !IsMoving() && hasPaidAtThisStop;
}

void PlayerSpend::OnTriggerStay(Collider& other) {
    // Where two pads touch, the player may have left the one that was entered last.
    if (!pad) return OnTriggerEnter(other);
    if (&other.Self() != &pad->Self()) return;

    if (IsMoving()) appearedUnderfoot = hasPaidAtThisStop = false;
    // An annex upgrade takes one more tick when its price has run out, and that tick is free.
    const bool isBroke = GameManager::Instance()->collectedMoney == 0 && pad->PurchaseAmount() > 0;
    if (isBroke || appearedUnderfoot || engine::Input::PointerHeld()) {
        AudioManagerPool::SetPaying(false);
        if (isBroke && !appearedUnderfoot && !IsMoving()) OfferCash();
        return;
    }
    Pay();
}

void PlayerSpend::OnTriggerExit(Collider& other) {
    if (pad && &other.Self() == &pad->Self()) LeavePad();
}

void PlayerSpend::OnUpdate() {
    // Between pads no stay step runs, so the flag has to be cleared here too; otherwise the next
    // pad would count as one that appeared underfoot.
    if (IsMoving()) hasPaidAtThisStop = false;
    // A pad that hides itself gives no exit.
    if (pad && !pad->IsRunning()) LeavePad();
}

void PlayerSpend::Pay() {
    GameManager& game = *GameManager::Instance();
    const int slice = SliceFor(pad->PurchaseAmount());
    // With 1500 left and 30 in hand, the slice is 50 but only 30 is paid, and no bill flies for
    // such a short tick. A price below 0 counts as 0, so a payment never hands money back.
    const int amount = std::min({slice, game.collectedMoney, std::max(pad->PurchaseAmount(), 0)});
    if (amount == slice) SpendAnimation();
    hasPaid = hasPaidAtThisStop = true;
    // The cash goes first: the pad's last tick saves the pool, and that save must already hold the
    // lower sum.
    game.ReduceMoney(amount);
    pad->ReduceMoney(amount);
    if (pad->IsRunning()) return;

    // The pad has completed and hidden itself. Bills still in the air are hidden here, since their
    // tweens, which would have hidden them on landing, are stopped.
    KillTweens();
    foundation::ObjectPooling::Instance()->HideAll(moneyModel);
    LeavePad();
}

void PlayerSpend::OfferCash() {
    const bool isUnlockPad = pad->Self().Get<BuyPointController>() != nullptr;
    // The tutorial test comes first, so a refusal there doesn't use up the one offer of this
    // visit.
    if ((isUnlockPad && TutorialPool::IsPending()) || std::exchange(hasOffered, true)) return;
    if (const auto offer = UINotEnoughManager::Instance()) offer->Offer(pad->PurchaseAmount());
}

void PlayerSpend::LeavePad() {
    pad = nullptr;
    hasOffered = false;
    AudioManagerPool::SetPaying(false);
    if (std::exchange(hasPaid, false)) GameManager::Instance()->SaveData();
}

void PlayerSpend::SpendAnimation() {
    namespace tween = engine::tween;
    using engine::kUp;
    using engine::Random;

    if (IsSwitchedOn(foundation::SettingState::Vibration)) engine::Application::Vibrate(kBuzzMilliseconds);
    AudioManagerPool::SetPaying(true);

    const Vec3 chest = Position() + 1.2f * kUp + 0.4f * Self().Forward();
    const Ref<Object> bill = foundation::ObjectPooling::Instance()->GetGameObject(moneyModel, chest, Self().Rotation());
    bill->SetActive(true);
    const Vec3 tumble{Random::Range(-90, 90), Random::Range(-180, 180), Random::Range(-90, 90)};
    Play(tween::Move(bill, chest + 0.2f * (Self().Forward() - kUp), 0.2f)
             .Then(tween::Move(bill, pad->Position(), 0.5f)));
    // The turn lasts 0.7 seconds, as long as the two moves of 0.2 and 0.5 together, so the bill
    // vanishes as it reaches the pad.
    Play(tween::Rotate(bill, tumble, 0.7f).OnComplete([bill] { bill->SetActive(false); }));
}

}  // namespace pool
