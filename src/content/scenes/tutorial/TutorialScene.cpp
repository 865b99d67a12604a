/*
 * Builds a small guest house in which the player practises the work, one lesson after another:
 * check in guests, collect the cash, clean a room, build a second one. Each lesson ties together a
 * place in the house, a gauge to fill, a line of speech and the objects that stand there before
 * and after the work. HowToPlay gets the lessons and the closing panel, while speech and hands are
 * found on the screen under the names that the lessons carry.
 */
#include "content/scenes/tutorial/TutorialScene.h"

#include "content/art/characters/Looks.h"
#include "content/art/characters/Props.h"
#include "content/art/hotel/RoomDesigns.h"
#include "content/art/hotel/RoomLayout.h"
#include "content/art/hotel/Worksite.h"
#include "content/art/scenery/Furniture.h"
#include "content/art/scenery/Garden.h"
#include "content/art/scenery/Place.h"
#include "content/art/widgets/Widgets.h"
#include "content/scenes/meta/wardrobe/Portraits.h"
#include "content/scenes/shared/Bills.h"
#include "content/scenes/shared/Commons.h"
#include "content/scenes/shared/GuidanceArrows.h"
#include "content/scenes/shared/Outing.h"
#include "content/scenes/shared/Parkland.h"
#include "content/scenes/shared/PlayerRig.h"
#include "content/scenes/tutorial/Teaching.h"
#include "engine/navigation/WalkableArea.h"
#include "engine/physics/Collider.h"
#include "foundation/save/UserJson.h"
#include "hotel/display/Buttons.h"
#include "hotel/tutorial/HowToPlay.h"
#include "hotel/tutorial/ListHandTut1.h"
#include "meta/profile/UIProfile.h"
#include "meta/skins/SkinRecords.h"

namespace content {
namespace {

using namespace palette;
using engine::Object;
using icons::Emoji;
using Hands = hotel::ListHandTut1;
using Lesson = hotel::HowToPlay::Lesson;

// Each place lies from the one before it in the direction that its lesson's hand shows.
constexpr Area kHall{{-room::kSize.x, -3}, {room::kSize.x, 4}};
// From here to `kBehindDesk` only x changes, by -2.6, which fits the horizontal hand. On to
// `kCash` it is -2.8 in x and 2.2 in z, which fits the slanted one, and the guest room lies
// further back, for the upward one. Moving one of these places means checking the hands on both
// sides of it.
constexpr Vec3 kStart{2.6f, 0, -1.2f};
constexpr Vec3 kDesk{0, 0, 0.2f};
constexpr Vec3 kBehindDesk{0, 0, -1.2f};
constexpr Vec3 kCash{-2.8f, 0, 1.0f};
// The hall is two rooms wide, and this room fills the half with negative x right behind the hall's
// back edge; the spare room mirrors it.
constexpr Vec3 kGuestRoom{-room::kSize.x / 2, 0, kHall.min.y - room::kSize.y / 2};
constexpr Vec3 kSpareRoom{-kGuestRoom.x, 0, kGuestRoom.z};
// The rear wall of both rooms, one room's depth behind the hall.
constexpr float kBack = kHall.min.y - room::kSize.y;

void BuildHouse(Object& set) {
    const Surface wallpaper = Surface::Stripes(kSky, kWhite);
    const float front = kHall.max.y;
    PlaceGround(set, building::Floor(kHall.Size()), kHall.Middle());
    // The hall's ground covers only the hall, so both rooms get one walkable strip together, as
    // wide as the hall and one room deep.
    engine::AddWalkable(set, {kHall.Size().x, room::kSize.y}, {0, 0, kGuestRoom.z});
    PlaceWall(set, {kHall.min.x, kBack}, {kHall.max.x, kBack}, wallpaper, room::kBackWallHeight);
    // The wall between the rooms ends at their middle, which leaves the front half open to walk
    // from one to the other.
    PlaceWall(set, {0, kBack}, {0, kGuestRoom.z}, wallpaper);
    for (const float side : kSides) {
        const float edge = side * kHall.max.x;
        PlaceWall(set, {edge, kBack}, {edge, front}, wallpaper);
        // The low front walls start 1.2 from the middle and so leave a doorway of 2.4.
        PlaceWall(set, {side * 1.2f, front}, {edge, front}, wallpaper, building::kLowWall);
        for (const Vec3& corner : {Vec3(edge, 0, kBack), Vec3(edge, 0, kHall.min.y), Vec3(edge, 0, front)})
            PlaceSolid(set, building::Pillar(), corner);
        PlaceSolid(set, building::Pillar(), {side * 1.2f, 0, front});
        PlaceSolid(set, garden::PottedPlant(), {side * 3.8f, 0, front - 0.8f});
        Place(set, garden::Hedge(3), {side * 3.0f, 0, front + 0.7f});
    }
    // As wide as the doorway, so the entrance looks open but the player cannot run out into the
    // park.
    engine::AddBarrier(set, {2.4f, 2, 0.3f}, {0, 0, front});
    // Nine long and centred 4.5 in front of the desk, the carpet starts at the desk and runs out
    // past the front wall.
    Place(set, building::Carpet({1.9f, 9}), kDesk + Vec3(0, 0, 4.5f));
    PlaceSolid(set, furniture::ReceptionDesk(2.6f), kDesk);
    PlaceSolid(set, furniture::Sofa(furniture::SofaStyle::Cosy, kCoral), {2.9f, 0, 1.4f});

    Place(set, building::Lawn({80, 60}), {});
    Place(set, building::Pavement({3.4f, 20}), {0, 0, front + 10});
    // The first area is the house with 1.5 more at the front for the hedges; the second is the
    // path, a little wider than the pavement of 3.4. Without them trees would grow through the
    // floor.
    const Area taken[] = {{{kHall.min.x, kBack}, kHall.max + Vec2(0, 1.5f)}, {{-2, 0}, {2, 30}}};
    PlantParkland(set, {{-24, -24}, {24, 14}}, taken);
}

// Both guests hang from one object, so that a lesson can treat them as one thing. The half turn
// makes them face the desk.
Object& AddGuests(Object& set) {
    Object& couple = set.AddChild("Guests", kDesk + Vec3(0, 0, 1.4f));
    CharacterRig::Build(couple.AddChild("Man", {0.45f, 0, 0}, 180), looks::MaleGuests()[1],
                        controllers::Looping(clips::Idle()))
        .Hold(props::Suitcase(kOrange));
    CharacterRig::Build(couple.AddChild("Woman", {-0.45f, 0, 0}, 180), looks::FemaleGuests()[0],
                        controllers::Looping(clips::Wave()));
    return couple;
}

Object& AddCash(Object& set) {
    Object& pile = set.AddChild("Cash", kCash);
    for (int wad = 0; wad < 24; ++wad) {
        // Two across, four layers up and three deep, which makes 24. Wad 7 goes to 1 across, layer
        // 1 and 0 deep.
        const Vec3 cell(wad % 2, wad / 6, wad / 2 % 3);
        // The shift centres the pile on its spot and lifts the lowest layer by half a wad, so that
        // it rests on the floor.
        ShowBill(pile.AddChild("Bill", (cell - Vec3(0.5f, -0.5f, 1)) * kWadSize));
    }
    return pile;
}

// `state` picks the messy or the tidy model of each piece. The pieces are children of the shell,
// so the returned object stands for the whole room.
Object& AddRoom(Object& set, Vec3 middle, Hue hue, Model room::Messable::*state) {
    // The sign mirrors the furniture for the two halves of the house, so `middle` must not lie at
    // x = 0.
    const float side = glm::sign(middle.x);
    const room::Interior interior = room::Furnish(room::Design::Cottage, hue, side);
    Object& object = Place(set, interior.shell, middle);
    PlaceSolid(object, interior.bed.*state, room::kBed);
    Place(object, interior.nightstand.*state, room::OnSide(room::kNightstand, side));
    Place(object, interior.curtain.*state, room::OnSide(room::kWindow, side));
    return object;
}

/// A lesson whose work is done on a round spot.
Lesson AtSpot(Object& set, const char* name, const char* hand, Vec3 position, engine::Sprite icon) {
    // `name` is both the object's name and the lesson's dialogue, so it has to match an entry in
    // `AddDialogues`.
    Object& place = set.AddChild(name, position);
    return {name, hand, place, widgets::AddFloorSpot(place, {}, std::move(icon)).fill};
}

std::vector<Lesson> BuildLessons(Object& set) {
    // One pile serves two lessons, as the result of checking in and as the start of collecting, so
    // it is built once and shared.
    Object& cash = AddCash(set);
    Lesson checkIn = AtSpot(set, "CheckIn", Hands::kHandHorizontal, kBehindDesk, Emoji("🔑"));
    checkIn.before = {AddGuests(set)};
    checkIn.after = {cash};

    Lesson collect = AtSpot(set, "Collect", Hands::kHandCrTopDown, kCash, icons::Cash());
    collect.before = {cash};

    // The room is built twice on the same spot, messy for before the work and tidy for after it.
    // Design and hue must agree, or the room would seem to change along with the cleaning.
    Lesson clean = AtSpot(set, "Clean", Hands::kHandDownTop, kGuestRoom + Vec3(0, 0, 0.8f), Emoji("🧹"));
    clean.before = {AddRoom(set, kGuestRoom, kHues[0], &room::Messable::messy)};
    clean.after = {AddRoom(set, kGuestRoom, kHues[0], &room::Messable::tidy)};

    // This lesson names no hand. Its work is done on a square pad with a price, and its unfinished
    // room shares hue 3 with the finished one.
    Object& pad = set.AddChild("Build", kSpareRoom + Vec3(-0.8f, 0, 1.1f));
    const Lesson build{.dialogue = "Build",
                       .place = pad,
                       .progress = widgets::AddPadFace(pad, Emoji("🛏️"), "<cash>20", 1.6f).fill,
                       .before = {Place(set, worksite::UnfinishedRoom(kHues[3], 1), kSpareRoom)},
                       .after = {AddRoom(set, kSpareRoom, kHues[3], &room::Messable::tidy)}};
    return {checkIn, collect, clean, build};
}

void AddDialogues(Object& screen) {
    // The first of each pair repeats a dialogue name from `BuildLessons`; rename one and the other
    // has to follow.
    const std::pair<const char*, const char*> lines[] = {
        {"CheckIn", "Drag anywhere to run. Step behind the desk to check these guests in!"},
        {"Collect", "Every guest pays. Go to the cash to pick it up."},
        {"Clean", "Guests leave a mess. Tidy the room, and it can be let again."},
        {"Build", "Now stand still on that pad to buy a second room."},
    };
    Object& holder = widgets::AddGroup(screen, "TutorialPanels");
    holder.Add<hotel::TutorialUICtrl>();
    // The title holds the top, and nobody queues at the house's door, so the foot of the screen is free.
    for (const auto& [name, line] : lines)
        AddDialogue(holder, name, widgets::Bottom(0, 230), hotel::DialogueKind::Welcome, line);
}

hotel::UICompleteTut& AddCompletePanel(Object& screen) {
    using namespace widgets;
    const Popup popup = AddPopup(screen, "Complete", "Well done!", {900, 1020}, Tone::Green);
    // With the cross hidden, the button at the foot is the way out that the popup offers.
    popup.close.Self().SetActive(false);
    AddPrize(popup.body, Top(0, -210, 320, 320), Sprite::Thumbnail(FigureModel(looks::Bellhop())));
    AddNote(popup.body, Bottom(0, 310, 760, 200),
            "That's the job! New rooms earn <star>, and with them come staff, new wings, a pool and a restaurant.", 44);
    AddButton(popup.body, "Done", Bottom(0, 90, 560, 150), "🏨 Back to hotel").Self().Add<hotel::ButtonLoadSceneGame>();

    // The panel's component goes on the screen, outside the popup that it is handed as its
    // background.
    auto& panel = screen.Add<hotel::UICompleteTut>();
    panel.backGround = popup.container;
    return panel;
}

}  // namespace

void BuildTutorial() {
    Object& screen = BuildOutingScreen("Tutorial");
    widgets::AddRibbon(screen, widgets::Top(-90, -120), "How to play");
    Object& skip = widgets::AddButton(screen, "Skip", widgets::TopRight(-125, -120, 200, 116), "Skip<arrow>",
                                      widgets::Tone::Orange)
                       .Self();
    // The same component as on the closing panel's button, so skipping and finishing lead to the
    // same scene.
    skip.Add<hotel::ButtonLoadSceneGame>();
    AddDialogues(screen);
    AddHands(screen);
    AddGuidanceArrows(BuildEffects());

    Object& set = Object::Create("GuestHouse");
    BuildHouse(set);
    // The player starts as the bellhop and is then dressed in the skin that the saved user record
    // says is worn.
    BuildPlayer(kStart).body.Dress(metascene::SkinLook(meta::WornSkin(meta::ReadUserRecord())));
    auto& practice = set.Add<hotel::HowToPlay>();
    practice.lessons = BuildLessons(set);
    practice.completePanel = AddCompletePanel(screen);
}

}  // namespace content
