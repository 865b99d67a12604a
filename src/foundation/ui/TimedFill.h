#pragma once

#include "engine/scene/Signal.h"

namespace engine {
class Image;
}

namespace foundation {

/// Fills the image on its object over `timeFill` seconds, from empty each time it is shown.
class TimedFill : public engine::Component {
public:
    float timeFill = 5;

protected:
    /// Called in every step in which the bar is full.
    virtual void OnFull() = 0;

private:
    void OnFindReferences() override;
    void OnEnable() override { timeCount = 0; }
    void OnUpdate() override;

    engine::Ref<engine::Image> image;
    float timeCount = 0;
};

/// The hotel's opening bar. The first time it is full it emits `filled`, shows the top bar and asks for an app-open ad.
class ImageFill : public TimedFill {
public:
    engine::Signal<> filled;

private:
    void OnFull() override;

    bool callActionWhenDone = false;
};

/// The bar of the pool's loading panel, which it closes.
class ImageLoading : public TimedFill {
    void OnFull() override;
};

}  // namespace foundation
