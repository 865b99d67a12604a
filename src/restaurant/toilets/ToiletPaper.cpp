/*
 * Moves toilet rolls from a station to the player's hands and on to a seat. Stations act on a
 * timer for as long as a carrier stays in the trigger, while a seat's marker takes one roll on
 * entry. ShowPose must run after the stack changes, since it keeps stopHold and the carrying pose
 * in step with it.
 */
#include "restaurant/toilets/ToiletPaper.h"

#include <utility>

#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "restaurant/carry/HumanHold.h"
#include "restaurant/state/AudioManager.h"
#include "restaurant/toilets/ToiletCtrl.h"

namespace restaurant {

void HumanHoldToiletPaper::StartHold() {
    if (PaperAmount() >= paperLimit || Self().Require<HumanHold>().IsHolding()) return;
    // The count before this roll gives its height: with two rolls below it and a rollHeight of
    // 0.3, the third sits 0.6 above the foot.
    const Vec3 top = rollHeight * static_cast<float>(PaperAmount()) * engine::kUp;
    papers.emplace_back(paper.Instantiate({.position = top, .parent = &*holder}));
    AudioManager::Instance()->TakeSomething();
    ShowPose();
}

bool HumanHoldToiletPaper::DeductPaper(const Object& posToMovePaper) {
    if (papers.empty()) return false;
    const Ref<Object> roll = papers.back();
    papers.pop_back();
    ShowPose();

    // Freed from the holder, so that the player's steps don't drag it along in flight.
    roll->SetParent(nullptr);
    const Vec3 finish = posToMovePaper.Position();
    const Vec3 apex = (roll->Position() + finish) / 2.0f + 2.0f * engine::kUp;
    Play(engine::tween::Path(roll, {apex, finish}, 1).WithEase(engine::Ease::InOutQuad).OnComplete([roll] {
        roll->Destroy();
    }));
    return true;
}

void HumanHoldToiletPaper::Store() {
    if (papers.empty()) return;
    // The exchange empties the list, so ShowPose finds no rolls.
    for (const auto& roll : std::exchange(papers, {})) roll->Destroy();
    ShowPose();
}

void HumanHoldToiletPaper::ShowPose() const {
    auto& hands = Self().Require<HumanHold>();
    hands.stopHold = !papers.empty();
    hands.anim->SetFloat("WithBox", papers.empty() ? 0.0f : 1.0f);
}

void PaperStation::OnTriggerEnter(Collider& other) {
    const Ref<HumanHoldToiletPaper> carrier = other.Self().Get<HumanHoldToiletPaper>();
    // The first turn comes after a full delay, so passing through quickly does nothing.
    if (carrier) InvokeRepeating("Serve", timeDelay, timeDelay, [this, carrier] { ((*carrier).*action)(); });
}

void PaperStation::OnTriggerExit(Collider& other) {
    if (other.Self().Get<HumanHoldToiletPaper>()) CancelInvoke();
}

void ReceivePaper::OnTriggerEnter(Collider& other) {
    auto* carrier = other.Self().Get<HumanHoldToiletPaper>();
    // The seat is restocked as soon as a roll leaves the hands, without waiting for its flight of
    // one second. A carrier without rolls changes nothing.
    if (carrier && carrier->DeductPaper(*posToMove)) Self().GetInParents<ToiletCtrl>()->RepairToilet(Self());
}

}  // namespace restaurant
