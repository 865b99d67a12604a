/*
 * Builds two scenes in the same parlour, one showing statistics and one a chat room. BuildProfile
 * and BuildRoom follow the same path: BuildParlour makes the set in a given pair of colours,
 * AddPlayer and AddCamera put the avatar and the lens into it, and a screen of widgets with a way
 * home is laid over it. The texts that change start out empty and are handed to components from
 * meta, whose fields must be bound here.
 */
#include "content/scenes/meta/social/ParlourScenes.h"

#include "content/art/characters/CharacterRig.h"
#include "content/art/hotel/Showpieces.h"
#include "content/art/scenery/Furniture.h"
#include "content/art/scenery/Garden.h"
#include "content/art/scenery/Place.h"
#include "content/scenes/meta/wardrobe/Portraits.h"
#include "content/scenes/shared/Outing.h"
#include "content/scenes/shared/PanelFrame.h"
#include "engine/render/Camera.h"
#include "foundation/save/UserJson.h"
#include "meta/profile/UIProfile.h"
#include "meta/skins/SkinRecords.h"
#include "meta/social/UIChatting.h"

namespace content {
namespace {

using engine::Object;

// The z of the wall's front face. Windows, lamps and pictures hang at exactly this depth, while
// furniture stands at a greater z, nearer the camera.
constexpr float kBackWall = -2.6f;

/// What a wide window shows to the left and right of the sofa.
void FurnishWings(Object& set, Color cloth) {
    // Multiplying x and the turn by the side mirrors each piece, so one set of numbers serves both
    // wings.
    for (const float side : kSides) {
        Place(set, furniture::Window(1.3f, cloth), {side * 3.7f, 1.8f, kBackWall});
        Place(set, furniture::Bookcase(), {side * 5.4f, 0, -2.3f});
        Place(set, furniture::WallLamp(), {side * 5.4f, 2.25f, kBackWall});
        Place(set, garden::PottedPlant(garden::PlantStyle::Palm), {side * 6.9f, 0, -2});
        Place(set, building::Rug({3, 3.4f}, cloth.Lighter(0.3f)), {side * 4.4f, 0, 1.2f});
        Place(set, garden::PottedPlant(garden::PlantStyle::Topiary), {side * 3.3f, 0, 4.2f});
    }
    // The piano and the table take the place of a mirrored pair: each stands at x 4.4 or -4.4,
    // over the rug laid on its side above.
    Place(set, showpieces::Piano(), {4.4f, 0, 1.1f}, -25);
    Place(set, furniture::RoundTable(0.55f, palette::kWhite), {-4.4f, 0, 1.2f});
    Place(set, furniture::FlowerVase(), {-4.4f, furniture::kTableHeight, 1.2f});
    // These chairs are mirrored about the table's x of -4.4, not about the room's middle, and the
    // sign of the turn sets them facing opposite ways.
    for (const float side : kSides) Place(set, furniture::Chair(cloth), {-4.4f + side * 0.95f, 0, 1.2f}, side * -90);
}

/// Wide and tall enough to fill any window.
Object& BuildParlour(Color wall, Color cloth) {
    Object& set = Object::Create("Parlour");
    // Thirty deep and centred on z 10, the floor runs from z -5, behind the wall, to z 25, behind
    // the camera.
    Place(set, building::Floor({40, 30}, building::kPlankFloor), {0, 0, 10});
    ModelBuilder shell;
    // Boxes are given by centre and size. The wall is 0.3 deep around z -0.15, so its face lies at
    // 0, which becomes kBackWall when placed. The panelling stands out to 0.05 and the gold rail
    // to 0.1, so that no two faces share a plane.
    shell.Box({0, 6, -0.15f}, {40, 12, 0.3f}, Lit(wall, 0.7f)).NoShadow();
    shell.Box({0, 0.45f, 0.02f}, {40, 0.9f, 0.06f}, Lit(palette::kCream)).NoShadow();
    shell.Box({0, 0.92f, 0.04f}, {40, 0.08f, 0.12f}, palette::kGold).NoShadow();
    Place(set, shell.Build(), {0, 0, kBackWall});

    Place(set, building::RoundRug(1.9f, cloth.Lighter(0.45f)), {0, 0, 0.1f});
    Place(set, furniture::Sofa(furniture::SofaStyle::Chesterfield, cloth), {0, 0, -1.8f});
    FurnishWings(set, cloth);
    Place(set, furniture::FloorLamp(), {1.7f, 0, -2});
    Place(set, garden::PottedPlant(), {-1.75f, 0, -2});
    return set;
}

void AddPlayer(Object& set, engine::Clip clip, Vec3 position) {
    // The skin is read from the save once, while the scene is built.
    const Look look = metascene::SkinLook(meta::WornSkin(meta::ReadUserRecord()));
    CharacterRig::Build(set.AddChild("Player", position), look, controllers::Looping(std::move(clip)));
}

void AddCamera(Object& set, Vec3 position, Vec3 target) {
    Object& lens = set.AddChild("Camera", position);
    // Aimed only after the object has its position, since the direction depends on both points.
    lens.LookAt(target);
    auto& camera = lens.Add<engine::Camera>();
    camera.fieldOfView = 38;
    camera.farPlane = 40;
    camera.lighting.towardSun = {0.4f, 0.9f, 0.8f};
}

// Binds one row's text to each field of UIProfile. The rows stand in the order of the calls to
// `add`, so moving a line moves its row.
void AddStatistics(Object& screen) {
    using namespace metascene;
    Object& sheet = PopIn(AddImage(screen, "Statistics", Bottom(0, 660, 940, 840), PanelFace()).Self());
    Object& rows = AddColumn(sheet, At(0, 6), 8);
    // Returns the row's still empty text, for the caller to bind. It holds `rows` by reference, so
    // it must not outlive this function.
    const auto add = [&rows](const char* name, Sprite icon, Tone tone = Tone::White) -> Text& {
        Object& row = AddCard(rows, name, Sized(860, 102), tone);
        AddIcon(row, Left(64, 5, 68, 68), std::move(icon));
        return AddNote(row, Left(480, 5, 710, 60), "", 40).Aligned(Align::Left);
    };
    auto& profile = screen.Add<meta::UIProfile>();
    profile.experience = add("Experience", icons::Star(), Tone::Yellow);
    profile.timePlay = add("TimePlay", icons::Clock());
    profile.lastPlayed = add("Lastplayed", Emoji("🌙"));
    profile.freePoint = add("FreePoint", Emoji("🎈"));
    profile.dayPlay = add("DayPlay", Emoji("☀️"));
    profile.sesion = add("Sesion", Emoji("🎮"));
    profile.vipPoint = add("VipPoint", Emoji("👑"));
}

}  // namespace

void BuildProfile() {
    Object& set = BuildParlour(palette::kSky, palette::kRoyal);
    AddPlayer(set, clips::Wave(), {0, 0, 0});
    // The target lies below the floor, which lifts the figure at the origin into the upper part of
    // the view, clear of the sheet of statistics at the bottom.
    AddCamera(set, {0, 3.6f, 10}, {0, -0.75f, 0});

    Object& screen = BuildOutingScreen("Profile");
    AddWayHome(screen);
    widgets::AddRibbon(screen, widgets::Top(0, -120), "Statistics");
    AddStatistics(screen);
    // Added last, when the UIProfile on the same object has its fields bound.
    screen.Add<meta::ProfileReader>();
}

void BuildRoom() {
    Object& set = BuildParlour(palette::kLilac, palette::kPink);
    // Starts from a point on the sofa, which also stands at z -1.8, and shifts the figure by the
    // clip's seat offset. The factor (1, 0, 1) drops the offset's height, so the figure's root
    // stays on the floor.
    AddPlayer(set, clips::Sit(), Vec3(0.45f, 0, -1.8f) - clips::kSeatBehind * Vec3(1, 0, 1));
    Place(set, furniture::CoffeeTable(), {0, 0, 0.3f});
    Place(set, furniture::Picture(palette::kSky, {1.4f, 0.9f}), {0, 2.25f, kBackWall});
    for (const float side : kSides) {
        Place(set, furniture::Armchair(palette::kPurple), {side * 1.45f, 0, 0.5f}, side * -75);
        Place(set, furniture::WallLamp(), {side * 1.2f, 2.25f, kBackWall});
    }
    Place(set, building::Rug({1.5f, 5}, palette::kWine), {0, 0, 4.7f});
    for (const float side : kSides) Place(set, garden::PottedPlant(), {side * 1.3f, 0, 2.9f});
    // Higher than the camera of the profile, to look over the table and chairs at the figure on
    // the sofa.
    AddCamera(set, {0, 5.4f, 10.5f}, {0, 0.9f, -0.6f});

    Object& screen = BuildOutingScreen("Room");
    AddWayHome(screen);
    widgets::AddLabel(screen, widgets::Top(0, -110), "💬 Welcome to", 56);
    screen.Add<meta::RoomVisit>().roomName =
        widgets::AddRibbon(screen, widgets::Top(0, -240, 780, 150), "", widgets::Tone::Pink).Plain();
}

}  // namespace content
