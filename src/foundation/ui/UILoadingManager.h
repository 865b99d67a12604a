#pragma once

#include "foundation/ui/BasePopup.h"

namespace engine {
class Image;
}

namespace foundation {

/// The loading screen at start-up: its bar takes 7 s to fill, and then the hotel is loaded.
class UILoadingManager : public BasePopup {
public:
    engine::Ref<engine::Image> loadingBar;

private:
    void OnCreate() override { Show(); }
    void OnFirstFrame() override;
    void BeforeShow() override;
    void AfterShown() override;
};

}  // namespace foundation
