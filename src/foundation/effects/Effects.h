#pragma once

#include "engine/scene/Component.h"

/// The small components with which an effect looks after itself.
namespace foundation {

/// Hides its object, and so gives it back to the pool, a while after each time it is shown.
class TimeToDeactive : public engine::Component {
public:
    float lifeTime = 10;

    void SetLifeTime(float seconds) { lifeTime = seconds; }

private:
    void OnEnable() override { Start(HideLater()); }
    void OnDisable() override { StopAllRoutines(); }
    engine::Routine HideLater();
};

/// Hides its object when the particles on it have played; at once if it has none.
class FxCtrl : public engine::Component {
    void OnEnable() override { Start(HideWhenPlayed()); }
    engine::Routine HideWhenPlayed();
};

/// Stays above or below its target, at its own height.
class FollowTarget : public engine::Component {
public:
    engine::Ref<engine::Object> target;

    void SetTarget(engine::Ref<engine::Object> followed) { target = followed; }

private:
    void OnUpdate() override;
};

/// Turns about its own axes, by `axis` times `speed` degrees a second.
class Rotate : public engine::Component {
public:
    explicit Rotate(engine::Vec3 axis = engine::kUp, float speed = 90) : axis(axis), speed(speed) {}

    engine::Vec3 axis;
    float speed;

private:
    void OnUpdate() override { Self().Rotate(axis * speed * engine::Time::Delta()); }
};

/// Pulses for ever between its own size and a little larger.
class ScaleImage : public engine::Component {
public:
    /// Seconds each way.
    float timeLine = 0.5f;

private:
    void OnFirstFrame() override;
};

/// Once `startSlerp` is set, flies to `target` over a raised midpoint, and later destroys its object. Never pool it.
class SlerpObject : public engine::Component {
public:
    engine::Ref<engine::Object> target;
    bool startSlerp = false;

private:
    void OnUpdate() override;
};

}  // namespace foundation
