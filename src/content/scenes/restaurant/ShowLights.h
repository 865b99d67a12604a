#pragma once

#include <array>

#include "engine/render/Material.h"
#include "engine/scene/Component.h"

namespace restaurant {
class PoleCtrl;
}

namespace content::restaurantscene {

/// The stage's lighting. It idles through the everyday act; for a show the house lights go down, the floor and the
/// footlights flash, beams sweep and confetti falls.
class ShowLights : public engine::Component {
public:
    /// Paint the stage and the dance floor with these.
    std::array<engine::Material, 2> footlights;
    std::array<engine::Material, 5> tiles;

    /// Hangs the beams and the confetti on `stage`, which stands at the foot of the pole.
    static ShowLights& Build(engine::Object& stage, restaurant::PoleCtrl& pole);

private:
    void OnLateUpdate() override;
    void Flash(int beat);
    void SweepBeams() const;
    void DimTheHouse() const;

    engine::Ref<restaurant::PoleCtrl> pole;
    engine::Ref<engine::Object> beams;
    engine::Ref<engine::Object> confetti;
    /// From 0 between shows to 1 during one.
    float intensity = 0;
    float seconds = 0;
};

}  // namespace content::restaurantscene
