#pragma once

#include "engine/scene/Signal.h"
#include "foundation/core/Singleton.h"
#include "foundation/services/UIInterManager.h"

namespace online {
struct Outcome;
}

namespace foundation {

class UICtrl;

/// Probes the connection, and while there is none stops the game behind an overlay that offers to try again, or to
/// play on without what needs the connection.
class InternetCheck : public Singleton<InternetCheck>, public HoldsCountdown {
public:
    engine::Ref<engine::Object> internetUI;
    engine::Ref<engine::Object> loadingAnim;
    engine::Ref<engine::Object> retryButton;

    /// When the overlay has gone: the moment to repeat what failed meanwhile.
    engine::Signal<> recovered;
    /// When the player has chosen to play on without the connection: the moment to close what needs it.
    engine::Signal<> dismissed;

    void CheckIntenetConnection();
    void PlayOffline();

private:
    void OnProbed(const online::Outcome& outcome);
    void ShowOverlay(bool shown);
    bool IsOverlayShown() const;
    bool IsHoldingCountdown() const override { return IsOverlayShown(); }
    void ShowWaiting(bool waiting);
    engine::Routine OfferRetryLater();

    /// Probes asked for; only the answer to the latest counts, and none after the player has chosen to play on.
    int probes = 0;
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
