#pragma once

#include "pool/Forward.h"

namespace pool {

/// A button that shows the player around some places, and is hidden while it has none to show. It lies outside the
/// button's object.
class TourButton : public Component {
public:
    Ref<engine::Button> button;

protected:
    virtual bool IsDue() const = 0;
    virtual Refs<Object> Stops() const = 0;

private:
    void OnCreate() override;
    void OnLateUpdate() override;
    void CamTargeting();
};

/// Tours the unlock pads that are on sale, once the tutorial is over.
class CompassController : public TourButton {
    bool IsDue() const override;
    Refs<Object> Stops() const override;
};

/// Tours the pipes that leak, once the tutorial is over.
class BrokenPipeButton : public TourButton {
    void OnFindReferences() override;
    bool IsDue() const override;
    Refs<Object> Stops() const override;

    Refs<PipelineController> pipes;
};

/// Tours the peepers that hold up the mud baths.
class SneakerButton : public TourButton {
    bool IsDue() const override;
    Refs<Object> Stops() const override;
};

}  // namespace pool
