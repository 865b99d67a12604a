#pragma once

#include "foundation/ui/UICtrl.h"
#include "meta/Vocabulary.h"

namespace meta {

class Spin;

/// The lucky wheel's panel. A spin costs gems, or an ad after which the next such spin has to wait.
class UILuckWheel : public foundation::UICtrl {
public:
    /// The price of a spin.
    static constexpr int kGem = 10;

    Ref<Spin> spin;
    /// The button for an ad, and what stands in for it during the wait.
    Ref<engine::Button> objOpen;
    Ref<Object> objWait;
    Ref<engine::Text> textWait;
    Ref<engine::Button> buttonGem;

    /// Not while the wheel turns.
    void Close() override;

private:
    void OnCreate() override;
    void OnUpdate() override;
    bool CanSpinByAds() const;
    bool CanSpinByGem() const;
    void SpinByAds();
    void SpinByGem();
};

}  // namespace meta
