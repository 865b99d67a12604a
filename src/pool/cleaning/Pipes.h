#pragma once

#include "pool/cleaning/Indicator.h"

namespace pool {

/// A pipe that springs a leak now and then, and gives a gem for being mended. Its Indicator and its GemManager lie
/// below it.
class PipelineController : public Soilable {
public:
    /// Optional, all three. One of the two is shown; the animator has the triggers "dirty" and "clean".
    Ref<Object> cleanFX;
    Ref<Object> dirtyFx;
    Ref<Animator> animator;

    // Found.
    Ref<GemManager> gemManager;

    /// Brings the next leak nearer.
    void Wear(float seconds);

private:
    void OnFindReferences() override;
    void OnCreate() override;
    void OnDirtChanged() override;
    Sound CleanSound() const override { return Sound::Cleaned; }

    float timer = 0;
};

/// The pipes below it. The tutorial soils the first two, so those should be near the mud baths.
class PipelineManager : public Component {
public:
    // Found.
    Refs<PipelineController> listPipes;

    /// Whether pipes leak by themselves: not until the tutorial is done with them.
    bool isWearing = false;

private:
    void OnFindReferences() override { listPipes = FindParts<PipelineController>(*this); }
    void OnCreate() override;
    void OnUpdate() override;
};

}  // namespace pool
