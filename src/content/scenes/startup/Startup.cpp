/*
 * Sets up the opening scene: the lasting services first, then a still set with a hotel front, a
 * garden and a few figures, seen by a fixed camera behind a loading screen. The clouds are moved
 * by tweens that the loading manager plays, so the loading screen has to be built before them.
 */
#include "content/scenes/startup/Startup.h"

#include "content/art/characters/CharacterRig.h"
#include "content/art/characters/Looks.h"
#include "content/art/characters/Props.h"
#include "content/art/hotel/HotelFront.h"
#include "content/art/scenery/Furniture.h"
#include "content/art/scenery/Garden.h"
#include "content/art/scenery/Place.h"
#include "content/art/widgets/Widgets.h"
#include "content/scenes/shared/Commons.h"
#include "engine/render/Camera.h"
#include "engine/render/ModelRenderer.h"
#include "foundation/ui/UILoadingManager.h"

namespace content {
namespace {

using engine::Object;
using garden::TreeStyle;

void BuildGrounds(Object& set) {
    Place(set, building::Lawn({90, 50}), {0, 0, 0});
    Place(set, building::Pavement({7, 20}), {0, 0, 9});
    Place(set, building::Carpet({2, 19}), {0, 0, 9.5f});
    Place(set, HotelFront(), {0, 0, 0});
    Place(set, furniture::LuggageCart(), {-2.6f, 0, 3.8f}, 25);

    // The domes of both sides are gathered in one model, which is placed once after the loop.
    ModelBuilder hills;
    // One pass for each side, with x and the palms' turn multiplied by `side` so that they mirror
    // each other. The near hills differ in height, 6 against 4.6.
    for (const float side : kSides) {
        hills.Dome({side * 11, 0, -20}, {12, side > 0 ? 6 : 4.6f, 6}, palette::kLightLeaf).NoShadow();
        hills.Dome({side * 29, 0, -22}, {15, 7, 6}, palette::kGrass).NoShadow();
        Place(set, garden::PottedPlant(garden::PlantStyle::Topiary), {side * 2.05f, 0, 0.9f});
        Place(set, furniture::RopePosts(3), {side * 1.25f, 0, 3.2f}, 90);
        Place(set, garden::StreetLamp(), {side * 3.3f, 0, 1.6f});
        Place(set, garden::Hedge(9), {side * 8.1f, 0, 0.6f});
        Place(set, garden::FlowerBed({1.2f, 5}), {side * 4.3f, 0, 6});
        Place(set, garden::Tree(TreeStyle::Palm), {side * 4.5f, 0, 1.8f}, side * 40).SetLocalScale(1.25f);
        for (const float x : {7.0f, 10.5f, 14.0f, 18.0f}) {
            // Comparing floats exactly works here because `x` comes straight from the list above.
            // Change 10.5 there and it must change here too, or the blossom tree is lost.
            const TreeStyle style = x == 10.5f ? TreeStyle::Blossom : TreeStyle::Round;
            // The remainder staggers the row in depth: 7, 10.5, 14 and 18 give z of -3, -3.5, -4
            // and -2.
            Place(set, garden::Tree(style), {side * x, 0, -2 - std::fmod(x, 3.0f)}).SetLocalScale(1.5f);
        }
    }
    Place(set, hills.Build(), {0, 0, 0});
}

// `mover` is the component that plays the tweens; the clouds carry only a renderer.
void BuildClouds(Object& set, engine::Component& mover) {
    const Model cloud = Cloud();
    for (const Vec3& at :
         {Vec3(-6, 10, -14), Vec3(5.5f, 12, -16), Vec3(-4, 17, -18), Vec3(16, 14, -15), Vec3(-18, 13, -15)}) {
        Object& drifting = set.AddChild("Cloud", at);
        drifting.Add<engine::ModelRenderer>(cloud).Moving();
        // Two units in 8 seconds at an even pace is a drift of a quarter of a unit each second.
        mover.Play(engine::tween::Move(drifting, at + engine::kRight * 2.0f, 8).WithEase(engine::Ease::Linear));
    }
}

// Returns the rig, so that the caller can scale the figure or put something in its hands.
CharacterRig& AddFigure(Object& set, const Look& look, engine::Clip clip, Vec3 position, float yaw) {
    return CharacterRig::Build(set.AddChild("Figure", position, yaw), look, controllers::Looping(std::move(clip)));
}

void BuildWelcome(Object& set) {
    // The bellhop stands nearest to the camera and is scaled up by 1.45, which makes him the
    // largest figure in the picture.
    AddFigure(set, looks::Bellhop(), clips::Wave(), {0, 0, 8.4f}, 0).Self().SetLocalScale(1.45f);
    AddFigure(set, looks::Cleaner(1), clips::Clean(), {2.55f, 0, 3.4f}, -25).Hold(props::Mop());
    AddFigure(set, looks::FemaleGuests()[0], clips::Cheer(), {1.5f, 0, 7.4f}, -15);
    AddFigure(set, looks::MaleGuests()[1], clips::Idle(), {-1.55f, 0, 7.4f}, 20)
        .Hold(props::Suitcase(palette::kOrange));
}

foundation::UILoadingManager& BuildLoadingScreen() {
    using namespace widgets;
    Object& screen = AddScreen("LoadingScreen");
    Object& container = AddGroup(screen, "Loading");

    Object& logo = AddGroup(container, "Logo", Top(0, -250, 1000, 380));
    // The name is written twice: a dark copy first, then a bright one 14 units higher that covers
    // all but its lower edge. Swapping the two lines would put the dark copy on top.
    AddLabel(logo, At(0, 26, 960, 280), "Bellhop", 220).Colored(kInk);
    AddLabel(logo, At(0, 40, 960, 280), "Bellhop", 220).Colored(kHighlight);
    AddRibbon(logo, At(0, -160, 620, 104), "🛎️ Run your dream hotel", Tone::Red);
    // The bob moves the whole group, so both copies of the name and the ribbon stay together.
    Bob(logo, {0, 14}, 2.6f);

    const Bar bar = AddBar(container, "Bar", Bottom(0, 125, 820, 88), Tone::Green);
    bar.caption.Set("Loading...");

    // The manager sits on the screen rather than in the container it is given, so hiding the
    // container does not disable it.
    auto& loading = screen.Add<foundation::UILoadingManager>();
    loading.container = container;
    loading.loadingBar = bar.fill;
    return loading;
}

}  // namespace

void BuildStartup() {
    BuildServices();

    Object& set = Object::Create("Set");
    BuildGrounds(set);
    BuildWelcome(set);
    BuildClouds(set, BuildLoadingScreen());

    // From z = 25 the far hills, centred at z = -22, lie 47 away and so fall within the far plane
    // of 56. Moving the lens back or the hills away means checking that number again.
    Object& lens = set.AddChild("Camera", {0, 6.2f, 25});
    lens.LookAt({0, 4.3f, 0});
    auto& camera = lens.Add<engine::Camera>();
    camera.fieldOfView = 42;
    // The shadow map is spread over all the ground in view, which for a level camera ends only here.
    camera.farPlane = 56;
    camera.lighting.towardSun = {0.4f, 0.8f, 0.9f};
    camera.background = Color::Hex(0x7fd0fb);
}

}  // namespace content
