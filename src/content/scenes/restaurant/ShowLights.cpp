/*
 * Fades the stage and the house between everyday light and show light. Build hangs four beams and
 * the confetti on the stage and links the pole; after that, each late update asks the pole whether
 * a show is on and moves `intensity` toward 1 or 0. The tiles, the beams and the camera's lighting
 * are all worked out afresh from that one value, so nothing drifts from frame to frame.
 */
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

// As many colours as there are tile materials, so on any beat no two tile materials share one. The
// beams take the first four.
constexpr std::array kColors{kPink, kYellow, kGem, kLime, kPurple};
constexpr float kBeatsPerSecond = 2.4f;
constexpr float kFadeSeconds = 0.8f;
/// Tinted, but bright enough to go on serving by.
const engine::Lighting kEvening{
    .sun = {0.33f, 0.24f, 0.1f}, .ambientAbove = {0.68f, 0.65f, 0.85f}, .ambientBelow = {0.66f, 0.5f, 0.66f}};

}  // namespace

ShowLights& ShowLights::Build(Object& stage, restaurant::PoleCtrl& pole) {
    auto& lights = stage.Add<ShowLights>();
    lights.pole = pole;
    lights.beams = stage.AddChild("Beams");
    // The beams stand 42 degrees apart around 180, at 117, 159, 201 and 243.
    for (std::size_t i = 0; i < 4; ++i) {
        // Behind the acrobat, whom they would veil from in front.
        const Vec3 foot =
            Around(180 + 42 * (float(i) - 1.5f), circus::kStageRadius - 0.3f, circus::kStageHeight + 0.1f);
        lights.beams->AddChild("Beam", foot).Add<engine::ModelRenderer>(circus::Spotlight(kColors[i])).Moving();
    }
    lights.confetti = stage.AddChild("Confetti", {0, 3.6f, 4.6f});
    effects::ConfettiRain(*lights.confetti, {2.8f, 0, 2.2f});
    return lights;
}

void ShowLights::OnLateUpdate() {
    const bool isShow = pole->IsDancingSpecialDance();
    seconds += engine::Time::Delta();
    // A full fade takes kFadeSeconds, and one that is interrupted turns back from where it stands.
    intensity = engine::MoveTowards(intensity, isShow ? 1.0f : 0.0f, engine::Time::Delta() / kFadeSeconds);
    confetti->SetActive(isShow);
    // The confetti stops with the show, but the beams stay until they have faded out.
    beams->SetActive(intensity > 0);
    // With 2.4 beats a second, 5 seconds give beat 12. Between shows the beat is held at 0, so the
    // pattern stands still.
    Flash(isShow ? int(seconds * kBeatsPerSecond) : 0);
    if (intensity > 0) SweepBeams();
    DimTheHouse();
}

void ShowLights::Flash(int beat) {
    const auto step = std::size_t(beat);
    for (std::size_t i = 0; i < tiles.size(); ++i) {
        // Each beat moves the colours on by one tile: on beat 3, tile 4 takes colour (4 + 3) % 5 =
        // 2. The lightening falls from 0.55 at rest to 0.1 in a full show.
        const Color color = kColors[(i + step) % kColors.size()];
        tiles[i].Set(Lit(color.Lighter(0.55f - 0.45f * intensity), intensity));
    }
    for (std::size_t i = 0; i < footlights.size(); ++i)
        footlights[i].Set(Surface::Glowing((i + step) % 2 ? kLampLight : kOrange));
}

void ShowLights::SweepBeams() const {
    for (Object* beam : beams->Children()) {
        const float x = beam->LocalPosition().x;
        // A beam's x gives both its lean and its phase, so the beams fan out and do not swing as
        // one. At x = 0.5 a beam swings between -23 and 29 degrees.
        beam->SetLocalEuler({0, 0, 6 * x + 26 * std::sin(2 * seconds + 2 * x)});
        beam->Require<engine::ModelRenderer>().tint = kWhite.WithAlpha(intensity);
    }
}

void ShowLights::DimTheHouse() const {
    // Mixes from a default Lighting and not from the camera's present one, or the dimming would
    // pile up with each frame. These three values are written every frame, so a change made to
    // them elsewhere does not last.
    const engine::Lighting day;
    engine::Lighting& light = engine::Camera::Main()->lighting;
    light.sun = day.sun.Mixed(kEvening.sun, intensity);
    light.ambientAbove = day.ambientAbove.Mixed(kEvening.ambientAbove, intensity);
    light.ambientBelow = day.ambientBelow.Mixed(kEvening.ambientBelow, intensity);
}

}  // namespace content::restaurantscene
