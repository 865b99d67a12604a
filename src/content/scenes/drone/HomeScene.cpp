/*
 * Builds the loading screen and the home screen over the same 3D picture: scenery for the level to
 * be played, three enlarged drones on pads, and the logo. BuildTitleSet makes that picture and
 * hands back the middle drone, which the home screen turns into a mascot that reacts to a press.
 * The level list and the settings are attached to HomeUI after the buttons are made, so the button
 * callbacks go through HomeUI when pressed instead of holding the panels themselves.
 */
#include "content/art/drone/BoardArt.h"
#include "content/art/drone/Drones.h"
#include "content/art/drone/Lagoon.h"
#include "content/scenes/drone/Parts.h"
#include "content/scenes/drone/PuzzleScenes.h"
#include "drone/display/GameplaySpineBG.h"
#include "drone/display/GameplayUIController.h"
#include "drone/display/UISettings.h"
#include "drone/home/HomeUI.h"
#include "drone/home/UILevel.h"
#include "drone/stores/CenterGameData.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/render/ModelRenderer.h"

namespace content {
namespace {

using namespace dronescene;
using drone::HomeUI;

/// A drone on a pad of its own, larger than life. Returns the drone.
Object& AddFigure(Vec3 at, float scale, float yaw, const std::function<void(Object&)>& furnish) {
    ModelBuilder pad;
    pad.Add(boardart::Pad());
    pad.Add(boardart::PadTop(palette::kButter));
    // Scaling works from the stand's origin and would shift the pad's waterline, so the stand is
    // moved to cancel that. With a sea level of -0.5 and a scale of 2.3, the shift is -0.5 * -1.3
    // = 0.65, and 0.65 + 2.3 * -0.5 is -0.5 again.
    Object& stand = Object::Create("Figure", at + engine::kUp * lagoon::kSeaLevel * (1 - scale));
    stand.SetLocalScale(scale);
    stand.Add<engine::ModelRenderer>(pad.Build());
    Object& figure = stand.AddChild("Drone", {}, yaw);
    furnish(figure);
    return figure;
}

// Each state can be entered from any other through the trigger of the same name, so a new press
// can cut into a return that is still fading.
drone::CharacterAnim& MakePressable(Object& figure) {
    using engine::Clip;
    auto moves = std::make_shared<engine::AnimatorController>();
    moves->Trigger("Pressed").Trigger("Normal");
    moves->AddState("Normal", Clip::Rest());
    // With its one key at time 0 the clip is fully squashed from the start, and the fade into it
    // makes the movement. The volume stays nearly the same: 1.15 * 0.75 * 1.15 is about 0.99.
    moves->AddState("Pressed", Clip::Once(0.1f).Scale("", {{0, {1.15f, 0.75f, 1.15f}}}));
    moves->FromAny("Pressed").On("Pressed").Fade(0.08f);
    moves->FromAny("Normal").On("Normal").Fade(0.15f);
    figure.Add<engine::Animator>().SetController(moves);
    return figure.Add<drone::CharacterAnim>();
}

/// The picture behind the loading and the home screen. Returns the drone in the middle.
Object& BuildTitleSet(Object& screen) {
    BuildStores();
    BuildCamera({0, 0, -6.2f}, 42, 33, 28);
    const lagoon::Scenery scenery = lagoon::Build(lagoon::ChapterOf(drone::CenterGameData::Instance()->GetPlayLevel()));
    Object::Create("Director").Add<drone::GameplaySpineBG>().animator = scenery.animator;

    AddFigure({2.8f, 0, -5.3f}, 1.45f, -20, drones::Blocker);
    AddFigure({-2.8f, 0, -5.3f}, 1.45f, 20, drones::Enemy);

    Object& logo = AddGroup(screen, "Logo", Top(0, -320, 1000, 300));
    // The title is laid twice, the ink copy first and the bright one 12 higher, so that ink shows
    // along the lower edge like a shadow.
    AddLabel(logo, At(0, 28, 940, 200), "Drone Puzzle", 138).Colored(kInk);
    AddLabel(logo, At(0, 40, 940, 200), "Drone Puzzle", 138).Colored(kHighlight);
    AddRibbon(logo, At(0, -100, 620, 96), "Trap the rogue drones!", Tone::Purple);
    Bob(logo, {0, 12}, 2.6f);
    return AddFigure({0, 0, -2.7f}, 2.3f, 0, [](Object& hero) { drones::Player(hero, 0); });
}

/// A square button at one end of the bottom row.
Button& AddTile(Object& parent, std::string name, float x, Tone tone) {
    // x is measured from the middle of the row. A tile at 385 begins at 385 - 85 = 300, which
    // leaves 60 beside the Levels button, whose half width is 240.
    return AddImage(parent, std::move(name), Bottom(x, 185, 170, 180), SideFace(tone)).Self().Add<Button>();
}

Object& AddTileIcon(Object& tile, Sprite icon) {
    return AddIcon(tile, Stretch(36, 18, 36, 66), std::move(icon)).Self();
}

void AddTileCaption(Object& tile, std::string_view caption) { AddLabel(tile, Bottom(0, 46, 160, 50), caption, 34); }

/// A medal for the first page of levels. Its three children are the looks that HomeUI switches.
Button& AddMedal(Object& parent) {
    Button& medal = AddTile(parent, "Medal", 385, Tone::Yellow);
    AddTileIcon(medal.Self(), icons::Lock());
    // Icon and caption share this group so that the won look counts as a single child of the
    // medal. Put straight on the tile, they would make four children instead of three.
    Object& won = AddGroup(medal.Self(), "Won");
    Wiggle(AddTileIcon(won, icons::Emoji("🏅")));
    AddTileCaption(won, "Ace");
    AddTileCaption(medal.Self(), "10 wins");
    return medal;
}

void AddMainButtons(Object& buttons, Ref<HomeUI> home, Object& hero) {
    const int playLevel = drone::CenterGameData::Instance()->GetPlayLevel();
    const PriceButton play =
        AddPriceButton(buttons, "Play", Bottom(0, 410, 620, 210), drone::LevelTitle(playLevel), "PLAY");
    // No action is passed to Wire, which adds just the sound here; the change of scene is left to
    // the component on the same object.
    Pulse(Wire(play.button).Self(), 1.04f, 1.3f).Add<drone::ButtonChangeSceneByName>(drone::kGameplayScene);

    const auto openList = [home] { home->ActiveUILevel(true); };
    Wire(AddButton(buttons, "Levels", Bottom(0, 185, 480, 156), "🗺️ Levels", Tone::Purple), openList);
    home->lockButton = Wire(AddMedal(buttons), openList);
    Button& hotel = AddTile(buttons, "Hotel", -385, Tone::Orange);
    AddTileIcon(hotel.Self(), icons::Emoji("🏨"));
    AddTileCaption(hotel.Self(), "Hotel");
    home->homeBtn = Wire(hotel);
    // In a wide window these stand in its corners, as they do in the other scenes.
    Object& corners = AddGroup(buttons, "Corners", Window());
    Wire(AddIconButton(corners, "Settings", TopRight(-90, -95), icons::Gear(), Tone::Purple),
         [home] { home->ActiveUISettings(true); });
    AddCoinBar(corners, TopLeft(205, -90));

    // A group with a button but no picture, which gives the 3D hero an area on the flat screen
    // that can be pressed.
    Button& tickle = Wire(AddGroup(buttons, "Mascot", At(0, -170, 420, 400)).Add<Button>());
    auto& anim = MakePressable(hero);
    // Listens to pressed, not to clicked, where Wire connects its actions. The reset waits 0.15
    // seconds, longer than the 0.08 second fade into the squash, so the full squash is seen first.
    // The hero must live as long as this connection, as anim is captured by reference.
    tickle.pressed.Connect(anim, [&anim] {
        anim.Press();
        anim.Invoke("Reset", 0.15f, [&anim] {
            anim.Reset();
            anim.Self().GetInChildren<drones::Hover>()->Twirl();
        });
    });
}

}  // namespace

void BuildPuzzleLoading() {
    Object& screen = AddScreen("LoadingScreen");
    BuildTitleSet(screen);

    Object& frame = AddImage(screen, "Frame", Bottom(0, 300, 820, 88), PillFace()).Self();
    auto& loading = screen.Add<drone::LoadingUI>();
    // The bar starts as its own two round ends, and grows by the width of the track.
    loading.background = AddRect(frame, "Track", Stretch(48, 10, 48, 10));
    // The left pivot makes the bar grow to the right. In a frame 820 wide the track measures 820 -
    // 48 - 48 = 724, so a full bar is 68 + 724 = 792 wide.
    loading.loadingBar = AddImage(frame, "Bar", Left(10, 0, 68, 68).Pivot(0, 0.5f), BarFace(Tone::Purple)).Area();
    AddLabel(frame, Stretch(), "Loading...", 48);
}

void BuildPuzzleHome() {
    Object& screen = AddScreen("Home");
    auto& home = screen.Add<HomeUI>();
    home.buttons = AddGroup(screen, "Buttons");
    // The title set is an argument, so it is finished, stores included, before AddMainButtons
    // reads the play level. Its logo goes into the Buttons group and is switched together with it.
    AddMainButtons(*home.buttons, home, BuildTitleSet(*home.buttons));
    home.uILevel = AddLevelList(screen, home);
    home.uISettings = AddSettings(screen);
}

}  // namespace content
