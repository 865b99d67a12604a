/*
 * Makes live pictures of small stages that stand far from the scene. Each picture has a render
 * texture, an image that shows it and a camera on its own stage that draws into it; a switch on
 * the image wakes the stage and puts it to sleep. The skin preview builds on this with rays behind
 * the image and a pedestal and figure on the stage, then hands the figure's controls to a
 * RawImageModelManager.
 */
#include "content/scenes/meta/wardrobe/Showcase.h"

#include <algorithm>

#include "content/art/characters/Bones.h"
#include "content/art/characters/CharacterRig.h"
#include "content/art/characters/Clips.h"
#include "content/art/wardrobe/GachaProps.h"
#include "content/scenes/meta/wardrobe/Portraits.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/render/Camera.h"
#include "engine/render/ModelRenderer.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/Find.h"
#include "meta/skins/RawImageModelManager.h"

namespace content::metascene {
namespace {

using engine::Ref;

/// The stages stand in a row, beyond the reach of the scene's camera and of each other's.
constexpr Vec3 kBackstage{1000, 0, 0};
constexpr float kStageSpacing = 40;
constexpr float kFieldOfView = 22;
constexpr float kPixelsPerUnit = 0.6f;
/// A picture is drawn at twice its size, which a software driver feels when it fills the screen.
constexpr float kMostPixelsHigh = 900;

/// Keeps a stage, and so its camera, going for as long as its picture is showing.
class StageSwitch : public engine::Component {
public:
    explicit StageSwitch(Object& stage) : stage(stage) {}

private:
    void OnEnable() override { stage->SetActive(true); }
    void OnDisable() override {
        // The stage hangs under Backstage and not under the picture, so either may be destroyed
        // first.
        if (stage) stage->SetActive(false);
    }

    Ref<Object> stage;
};

Object& AddStage() {
    Object* row = engine::FindByName("Backstage");
    if (!row) row = &Object::Create("Backstage", kBackstage);
    // The count is read before the child joins, so the first stage lies at 0, the second at 40 and
    // the third at 80 along the row. Places stay distinct as long as no stage is taken out of it.
    Object& stage = row->AddChild("Stage", {kStageSpacing * static_cast<float>(row->ChildCount()), 0, 0});
    stage.SetActive(false);
    return stage;
}

/// Lowers the chin, which is raised for the game's high camera.
engine::Clip FacingTheViewer(engine::Clip clip) {
    return clip.Bones([](engine::Pose& pose) { pose[bones::kHead].rotation.x += 13; });
}

/// It stands at ease, waves now and then, and jumps for joy at the trigger "cheer".
controllers::Shared Posing() {
    // Stretches one pass of the phase over three rounds of the clip: phase 0.4 becomes the
    // fraction of 1.2, so the clip is sampled at 0.2 of its second round.
    const auto thrice = [](const engine::Clip& clip) {
        return engine::Clip::Once(clip.Length() * 3).Bones([clip](engine::Pose& pose) {
            pose.phase = glm::fract(pose.phase * 3);
            clip.Sample(pose);
        });
    };
    auto figure = std::make_shared<engine::AnimatorController>();
    figure->Trigger("cheer");
    figure->AddState("Idle", FacingTheViewer(clips::Idle()));
    figure->AddState("Wave", FacingTheViewer(clips::Wave()));
    figure->AddState("Cheer", FacingTheViewer(thrice(clips::Cheer())));
    // The cheer can break in on a wave or on standing; like the wave, it fades back to Idle at its
    // end.
    figure->FromAny("Cheer").On("cheer");
    figure->From("Idle", "Wave").AtEnd().Fade(0.3f);
    for (const char* gesture : {"Wave", "Cheer"}) figure->From(gesture, "Idle").AtEnd().Fade(0.3f);
    return figure;
}

}  // namespace

Showcase AddShowcase(Object& parent, std::string name, const Place& place, const Framing& framing) {
    // A place 760 high keeps the scale 0.6 and gets 456 pixels. Above a height of 1500 the cap
    // takes over: 2000 gives the scale 0.45, and so 900 pixels.
    const glm::ivec2 pixels(place.size * std::min(kPixelsPerUnit, kMostPixelsHigh / place.size.y));
    const auto texture = std::make_shared<engine::RenderTexture>(engine::RenderTexture{pixels.x, pixels.y});
    Image& picture = AddImage(parent, std::move(name), place, Sprite::Live(texture));
    Object& stage = AddStage();
    picture.Self().Add<StageSwitch>(stage);

    // Half the framed height over the tangent of half the view angle: a frame from 0 to 2 needs
    // about 5.1 metres.
    const float distance = (framing.top - framing.bottom) / 2 / std::tan(glm::radians(kFieldOfView / 2));
    Object& lens = stage.AddChild("Camera");
    lens.SetLocalEuler({framing.pitch, 180, 0});
    // Backing away along the line of sight keeps the middle of the frame in the centre at any
    // pitch. Forward() depends on the rotation, which therefore has to be set first.
    lens.SetLocalPosition(Vec3(0, (framing.top + framing.bottom) / 2, 0) - lens.Forward() * distance);
    auto& camera = lens.Add<engine::Camera>();
    camera.target = texture;
    camera.fieldOfView = kFieldOfView;
    camera.farPlane = distance * 2;
    camera.background = Color::Clear();
    camera.lighting.towardSun = {0.5f, 0.8f, 0.9f};
    return {picture, stage};
}

SkinPreview AddSkinPreview(Object& parent, const Place& place, const Framing& framing) {
    const Shades gold = ShadesOf(Tone::Yellow);
    const float raysSide = std::min(place.size.x, place.size.y) * 1.15f;
    Object& root = AddGroup(parent, "Preview", place);
    AddRays(root, Sized(raysSide, raysSide), gold.light.WithAlpha(0.7f));
    const Showcase showcase = AddShowcase(root, "Figure", Sized(place.size.x, place.size.y), framing);

    Object& turntable = showcase.stage.AddChild("Turntable");
    turntable.Add<engine::ModelRenderer>(wardrobe::Pedestal(0.62f, gold.main)).Moving();
    // The figure is built with an empty look; its clothes come through manager.dress below.
    CharacterRig& figure = CharacterRig::Build(turntable.AddChild("Figure", {}, -8), {}, Posing());

    auto& manager = showcase.picture.Self().Add<meta::RawImageModelManager>();
    manager.dress = [figure = Ref<CharacterRig>(figure)](int idSkin) { figure->Dress(SkinLook(idSkin)); };
    manager.turntable = turntable;
    manager.animator = figure.animator;
    return {manager, showcase.stage};
}

}  // namespace content::metascene
