#pragma once

#include "engine/scene/Signal.h"
#include "foundation/core/Singleton.h"
#include "foundation/services/UIInterManager.h"

namespace online {
struct Outcome;
}

namespace foundation {

class UICtrl;

/// Probes the connection, and while there is none stops the game behind an overlay that offers to try again.
class InternetCheck : public Singleton<InternetCheck>, public HoldsCountdown {
public:
    engine::Ref<engine::Object> internetUI;
    engine::Ref<engine::Object> loadingAnim;
    engine::Ref<engine::Object> retryButton;

    /// When the overlay has gone: the moment to repeat what failed meanwhile.
    engine::Signal<> recovered;

    void CheckIntenetConnection();

private:
    void OnProbed(const online::Outcome& outcome);
    bool IsOverlayShown() const;
    bool IsHoldingCountdown() const override { return IsOverlayShown(); }
    void ShowWaiting(bool waiting);
    engine::Routine OfferRetryLater();
};

/// Goes on the backdrop of a panel that lives on the server. It checks the connection whenever the panel opens, and
/// opens the panel afresh when a lost connection is back.
class NeedsConnection : public engine::Component {
public:
    engine::Ref<UICtrl> panel;

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace foundation
