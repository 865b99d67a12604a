#pragma once

#include "engine/scene/Component.h"
#include "foundation/services/UIInterManager.h"

namespace foundation {

/// A panel of the hotel or of the meta features. Only its backdrop is shown and hidden, so a closed panel still hears
/// the bus. While it is open the avatar stands still and no interstitial comes nearer.
class UICtrl : public engine::Component, public HoldsCountdown {
public:
    engine::Ref<engine::Object> backGround;
    bool isOpen = false;

    virtual void Open();
    /// Frees the avatar, unless the PanelRegistry above it has another panel open.
    virtual void Close();

    bool IsHoldingCountdown() const override { return isOpen; }

protected:
    /// Keeps the avatar held while the panel shows, though a camera tour or a tutorial step that ends beneath it frees
    /// it.
    void OnLateUpdate() override;
};

/// The gacha panel, which the meta features make. The running mode's display passes it the ticket count.
class GachaPanel : public UICtrl {
public:
    virtual void SetTextGachaAmount(int gachaAmount) = 0;
};

/// Knows the panels beneath it. A mode's own registry extends it with the ways to open them.
class PanelRegistry : public engine::Component {
public:
    /// Whether a popup, or a panel other than `except`, is open. A popup that waits to be shown counts.
    bool CheckHasUIOpen(const UICtrl* except = nullptr) const;
};

}  // namespace foundation
