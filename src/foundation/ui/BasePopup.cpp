/*
 * Moves a popup's background between a resting and a hidden pose, and holds the game while the
 * popup is open. Show either queues the popup behind the one in `first` or runs its hooks around
 * DoShowPopup; Hide does the reverse and then releases the queue. All popups share `first`, but
 * each has its own queue. `leaving` makes a popup count as hidden while its container is still
 * active for the closing tween.
 */
#include "foundation/ui/BasePopup.h"

#include <utility>

#include "engine/scene/Find.h"
#include "engine/ui/ElementTweens.h"
#include "engine/ui/Rect.h"
#include "foundation/core/ModeDisplay.h"
#include "foundation/player/Avatar.h"
#include "foundation/services/UIInterManager.h"
#include "foundation/ui/UICtrl.h"

namespace foundation {
namespace {

using engine::Ease;
using engine::Rect;

constexpr float kMotionSeconds = 0.3f;
constexpr float kOffScreen = 2400;

void HoldTheGame(bool held) {
    if (const auto display = ModeDisplay::Current()) display->ShowSideButtons(!held);
    held ? StopAvatar() : FreeAvatar();
    UIInterManager::SetIsActiveOtherUI(held);
}

}  // namespace

engine::Ref<BasePopup> BasePopup::first;

// The hooks run on each call that doesn't wait, even if the popup already shows, so overrides must
// bear repetition.
void BasePopup::Show() {
    if (GivesWay()) return Wait();
    BeforeShow();
    DoShowPopup();
    AfterShown();
}

void BasePopup::ShowFirst() {
    // Set before Show, so that GivesWay takes this popup for the one in front and doesn't make it
    // wait for an earlier one.
    first = this;
    Show();
    for (const auto& popup : engine::FindAll<BasePopup>(engine::Search::IncludeInactive)) {
        if (!popup->IsShown() || !popup->GivesWay()) continue;
        // Put away directly and not through Hide, whose AfterHidden would free the avatar that the
        // popup in front needs held.
        popup->motion.Kill();
        popup->container->SetActive(false);
        popup->Wait();
    }
}

void BasePopup::Hide() {
    if (std::exchange(waiting, false)) {
        // Hidden before it came: it is no longer due, and the popup in front holds the game meanwhile.
        holds = false;
        if (first) std::erase(first->queue, engine::Ref<BasePopup>(this));
        return;
    }
    BeforeHide();
    DoHidePopup();
    AfterHidden();
    // IsShown is false by now, so GivesWay no longer holds back the popups that are let through.
    if (first.Get() == this) LetThrough();
}

bool BasePopup::GivesWay() const {
    // `first` still refers to a popup after it has closed, so it counts only while it is shown.
    return first && first.Get() != this && first->IsShown() && Self().GetInParents<PanelRegistry>();
}

void BasePopup::Wait() {
    if (std::exchange(waiting, true)) return;
    first->queue.emplace_back(this);
}

void BasePopup::LetThrough() {
    // The list is moved out first, so that anything a Show adds to `queue` can't disturb this
    // loop.
    for (const auto& popup : std::exchange(queue, {})) {
        if (!popup) continue;
        // Cleared before Show: if the popup has to wait again, Wait would otherwise return early
        // and put it in no queue.
        popup->waiting = false;
        popup->Show();
    }
}

void BasePopup::AfterShown() {
    holds = true;
    HoldTheGame(true);
}

void BasePopup::AfterHidden() {
    holds = false;
    HoldTheGame(false);
    // An offer may have come up over a panel, which still needs the avatar held.
    const auto* registry = Self().GetInParents<PanelRegistry>();
    if (registry && registry->CheckHasUIOpen()) StopAvatar();
}

void BasePopup::OnLateUpdate() {
    if (holds && IsShown() && container->ActiveInHierarchy()) StopAvatar();
}

void BasePopup::DoShowPopup() {
    // Some popups are shown again in every step for as long as the avatar stands on their spot.
    if (IsShown()) return;
    motion.Kill();
    leaving = false;
    if (background) {
        // Only a popup that is fully away starts from the hidden pose. One called back while
        // leaving turns round from where it is.
        if (!container->ActiveSelf()) {
            const Pose hidden = HiddenPose();
            background->Require<Rect>().SetAnchoredPosition(hidden.position);
            background->SetLocalScale(hidden.scale);
        }
        motion = Play(MoveTo(RestingPose(), Ease::OutBack));
    }
    container->SetActive(true);
}

void BasePopup::DoHidePopup() {
    if (!IsShown()) return;
    motion.Kill();
    if (!background) return container->SetActive(false);

    leaving = true;
    motion = Play(MoveTo(HiddenPose(), Ease::InBack).OnComplete([this] {
        leaving = false;
        engine::tween::Kill(*background);
        container->SetActive(false);
    }));
}

const BasePopup::Pose& BasePopup::RestingPose() {
    // Read once, before the first move, and then kept. A later reading could catch the background
    // partway or off screen and take that for its resting place.
    if (!resting) resting = Pose{background->Require<Rect>().AnchoredPosition(), background->LocalScale()};
    return *resting;
}

BasePopup::Pose BasePopup::HiddenPose() {
    const Pose& rest = RestingPose();
    switch (popupType) {
        case PopupType::Top: return {{0, kOffScreen}, rest.scale};
        case PopupType::Bottom: return {{0, -kOffScreen}, rest.scale};
        case PopupType::Left: return {{kOffScreen, 0}, rest.scale};
        case PopupType::Right: return {{-kOffScreen, 0}, rest.scale};
        case PopupType::Center: break;
    }
    // A centred popup stays in place and shrinks to nothing, which is why MoveTo tweens its scale
    // and not its position.
    return {rest.position, {}};
}

// In real time: a popup must come and go even while the game's clock is stopped.
engine::Tween BasePopup::MoveTo(const Pose& pose, Ease ease) {
    if (popupType == PopupType::Center) {
        return engine::tween::Scale(background, pose.scale, kMotionSeconds).WithEase(ease).RealTime();
    }
    return engine::tween::AnchoredMove(background->Require<Rect>(), pose.position, kMotionSeconds)
        .WithEase(ease)
        .RealTime();
}

}  // namespace foundation
