#pragma once

#include <cstdint>

#include "engine/Service.h"

namespace engine {

/// Game time. Logic always steps at 60 Hz; "real" time counts those steps and ignores only the time scale.
class Time : public Service<Time> {
public:
    static constexpr int kStepsPerSecond = 60;
    static constexpr float kStep = 1.0f / kStepsPerSecond;

    /// The scaled length of this step.
    static float Delta() { return Get().delta; }
    static double Now() { return Get().now; }
    static double RealNow() { return static_cast<double>(Get().frame) / kStepsPerSecond; }
    static uint64_t Frame() { return Get().frame; }

    static float Scale() { return Get().scale; }
    /// Takes effect at the next step. A scene load sets it back to 1.
    static void SetScale(float value) { Get().scale = value < 0 ? 0 : value; }

    /// Whether `now` has reached `due`, forgiving rounding: 0.05 s must be three steps, never four.
    static bool Reached(double now, double due) { return now >= due - 1e-4; }

    void Advance() {
        ++frame;
        delta = kStep * scale;
        now += static_cast<double>(scale) / kStepsPerSecond;
    }

private:
    uint64_t frame = 0;
    double now = 0;
    float delta = kStep;
    float scale = 1;
};

}  // namespace engine
