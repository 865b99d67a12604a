#include "content/scenes/restaurant/ShowLights.h"

#include "content/art/effects/Effects.h"
#include "content/art/restaurant/Circus.h"
#include "engine/render/Camera.h"
#include "engine/render/ModelRenderer.h"
#include "engine/timing/Time.h"
#include "restaurant/show/PoleCtrl.h"

namespace content::restaurantscene {
using namespace palette;
using engine::Object;

namespace {

constexpr std::array kColors{kPink, kYellow, kGem, kLime, kPurple};
constexpr float kBeatsPerSecond = 2.4f;
constexpr float kFadeSeconds = 0.8f;
/// Tinted, but bright enough to go on serving by.
const engine::Lighting kEvening{
    .sun = {0.26f, 0.16f, 0.14f}, .ambientAbove = {0.64f, 0.6f, 0.86f}, .ambientBelow = {0.62f, 0.45f, 0.66f}};

}  // namespace

ShowLights& ShowLights::Build(Object& stage, restaurant::PoleCtrl& pole) {
    auto& lights = stage.Add<ShowLights>();
    lights.pole = pole;
    lights.beams = stage.AddChild("Beams");
    for (std::size_t i = 0; i < 4; ++i) {
        const Vec3 foot = Around(50 * (float(i) - 1.5f), circus::kStageRadius + 0.15f, 0.3f);
        lights.beams->AddChild("Beam", foot).Add<engine::ModelRenderer>(circus::Spotlight(kColors[i])).Moving();
    }
    lights.confetti = stage.AddChild("Confetti", {0, 4.2f, 2.6f});
    effects::ConfettiRain(*lights.confetti, {2.6f, 0, 3.0f});
    return lights;
}

void ShowLights::OnLateUpdate() {
    const bool isShow = pole->IsDancingSpecialDance();
    seconds += engine::Time::Delta();
    intensity = engine::MoveTowards(intensity, isShow ? 1.0f : 0.0f, engine::Time::Delta() / kFadeSeconds);
    confetti->SetActive(isShow);
    beams->SetActive(intensity > 0);
    Flash(isShow ? int(seconds * kBeatsPerSecond) : 0);
    if (intensity > 0) SweepBeams();
    DimTheHouse();
}

void ShowLights::Flash(int beat) {
    const auto step = std::size_t(beat);
    for (std::size_t i = 0; i < tiles.size(); ++i) {
        const Color color = kColors[(i + step) % kColors.size()];
        tiles[i].Set(Lit(color.Lighter(0.55f - 0.45f * intensity), intensity));
    }
    for (std::size_t i = 0; i < footlights.size(); ++i)
        footlights[i].Set(Surface::Glowing((i + step) % 2 ? kLampLight : kOrange));
}

void ShowLights::SweepBeams() const {
    for (Object* beam : beams->Children()) {
        const float x = beam->LocalPosition().x;
        beam->SetLocalEuler({-16 + 10 * std::sin(1.3f * seconds + x), 0, 9 * x + 20 * std::sin(2 * seconds + 2 * x)});
        beam->Require<engine::ModelRenderer>().tint = kWhite.WithAlpha(intensity);
    }
}

void ShowLights::DimTheHouse() const {
    const engine::Lighting day;
    engine::Lighting& light = engine::Camera::Main()->lighting;
    light.sun = day.sun.Mixed(kEvening.sun, intensity);
    light.ambientAbove = day.ambientAbove.Mixed(kEvening.ambientAbove, intensity);
    light.ambientBelow = day.ambientBelow.Mixed(kEvening.ambientBelow, intensity);
}

}  // namespace content::restaurantscene
