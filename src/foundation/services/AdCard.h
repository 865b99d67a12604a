#pragma once

#include <vector>

#include "foundation/core/Singleton.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace online {
class HouseAds;
}

namespace foundation {

/// Shows the game's own ads, in any scene. While one is up it covers the screen and the game's clock stands still.
class AdCard : public SingletonDontDestroyOnLoad<AdCard> {
public:
    engine::Ref<engine::Object> card;
    /// Shown in turn, one to an ad.
    std::vector<engine::Ref<engine::Object>> posters;
    engine::Ref<engine::Button> closeButton;
    engine::Ref<engine::Text> caption;
    engine::Ref<engine::Image> progress;

    static bool IsShowing();

private:
    void OnCreateInstance() override;
    // Late, so that an ad asked for in this step is up before the next.
    void OnLateUpdate() override;
    void Open();
    void Refresh(const online::HouseAds& ads);
    void Dismiss();

    size_t adsShown = 0;
    float scaleToResume = 1;
};

}  // namespace foundation
