#pragma once

#include "engine/scene/Component.h"
#include "foundation/services/UIInterManager.h"

namespace foundation {

/// A panel of the pool, or one for travel. Its whole object is shown and hidden. While it is shown the avatar stands
/// still and no interstitial comes nearer.
class UIBase : public engine::Component, public HoldsCountdown {
public:
    void ActiveUI();
    void DeActiveUI();

    bool IsHoldingCountdown() const override { return holds; }

protected:
    /// Keeps the avatar held while the panel shows, though a camera tour that ends beneath it frees it.
    void OnLateUpdate() override;

private:
    bool holds = false;
};

/// The pool's loading panel. The ImageLoading inside it closes it.
class UILoadingPool : public UIBase {
public:
    bool isLoaded = false;

    /// The panel created last. It is still there once it has closed.
    static engine::Ref<UILoadingPool> Instance() { return instance; }
    /// Also true in a scene that has no such panel.
    static bool IsOver() { return !instance || instance->isLoaded; }

private:
    void OnCreate() override;

    static inline engine::Ref<UILoadingPool> instance;
};

}  // namespace foundation
