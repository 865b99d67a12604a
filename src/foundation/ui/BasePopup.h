#pragma once

#include <optional>
#include <vector>

#include "engine/scene/Component.h"
#include "foundation/services/UIInterManager.h"

namespace foundation {

/// Where a popup sits, and so the way it comes and goes.
enum class PopupType { Center, Top, Bottom, Left, Right };

/// The shell of a popup: `container` is shown and hidden, and `background`, inside it, moves in and out. Unless the
/// hooks are overridden, an open popup hides the display's side buttons, stops the avatar and holds interstitials off.
class BasePopup : public engine::Component, public HoldsCountdown {
public:
    PopupType popupType = PopupType::Center;
    engine::Ref<engine::Object> container;
    /// Left empty, the popup appears and vanishes at once.
    engine::Ref<engine::Object> background;

    virtual void Show();
    /// Shows it above the popups of the modes' panels (those under a PanelRegistry), which meanwhile are not seen:
    /// those that show are put away and those shown later wait, and all of them come once it has gone. For news that
    /// nothing may cover or crowd.
    void ShowFirst();
    /// The game goes on at once; the container stays for the 0.3 s that the background takes to leave.
    void Hide();
    /// From Show until Hide.
    bool IsShown() const { return container->ActiveSelf() && !leaving; }
    /// Put away, or not yet shown, for a popup shown first. It counts as open.
    bool IsWaiting() const { return waiting; }

    bool IsHoldingCountdown() const override { return holds && IsShown(); }

protected:
    virtual void BeforeShow() {}
    virtual void AfterShown();
    virtual void BeforeHide() {}
    virtual void AfterHidden();
    /// Keeps the avatar held while a popup that holds it shows, though a camera tour that ends beneath it frees it.
    void OnLateUpdate() override;

private:
    struct Pose {
        engine::Vec2 position;
        engine::Vec3 scale;
    };

    /// Where the scene put the background.
    const Pose& RestingPose();
    Pose HiddenPose();
    engine::Tween MoveTo(const Pose& pose, engine::Ease ease);
    void DoShowPopup();
    void DoHidePopup();
    /// Whether it must wait, now, for a popup shown first.
    bool GivesWay() const;
    void Wait();
    /// Shows those that waited for this one.
    void LetThrough();

    /// The popup shown first, if any.
    static engine::Ref<BasePopup> first;

    std::optional<Pose> resting;
    engine::TweenHandle motion;
    bool leaving = false;
    bool holds = false;
    bool waiting = false;
    /// On the popup shown first: those waiting for it, in the order in which they were shown.
    std::vector<engine::Ref<BasePopup>> queue;
};

}  // namespace foundation
