/*
 * Puts together the world map. BuildIsland lays out the screen's ribbon and way home, then hangs
 * the countryside, the places and the moving life on one scaled root, with the camera outside that
 * root. A place is an object with a building, two triggers and a nameplate. The restaurant and the
 * pool are also handed to the ManagerMap, and both have a building site that shows while the place
 * itself is inactive.
 */
#include "content/scenes/island/IslandScene.h"

#include <fmt/format.h>

#include "content/art/hotel/HotelFront.h"
#include "content/art/hotel/Worksite.h"
#include "content/art/island/Landmarks.h"
#include "content/art/scenery/Place.h"
#include "content/art/widgets/Widgets.h"
#include "content/scenes/island/IslandPlan.h"
#include "content/scenes/shared/Outing.h"
#include "content/scenes/shared/Readout.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "foundation/travel/ScrollAndPinch.h"
#include "foundation/travel/WorldMap.h"
#include "hotel/state/GameManager.h"

namespace content {
namespace {

using namespace islandscene;
using engine::Object;
using widgets::Tone;

/// The island is a miniature, so that one pinch or a few notches of the wheel span the whole range of the zoom.
constexpr float kScale = 0.3f;
// Degrees by which the camera looks down.
constexpr float kPitch = 42;
/// Where a place's label hangs, from its middle.
constexpr Vec3 kLabelPlace{0, 0.3f, 5.2f};

void AddNameplate(Object& place, std::string_view words, Tone tone) {
    using namespace widgets;
    Object& canvas = AddFloatingCanvas(place, "Label", kLabelPlace, {500, 200});
    canvas.SetLocalScale(1.8f);
    Object& plate = AddImage(canvas, "Plate", Sized(430, 116), ButtonFace(tone)).Self();
    AddLabel(plate, Stretch(22, 10, 22, 10 + kLip), words, 56);
    if (tone != Tone::Grey) Pulse(plate, 1.05f, 1.6f);
}

/// The place bears its scene's name. Its building and its label take the press.
Object& AddPlace(Object& island, std::string scene, Vec3 position, Model building, std::string_view label, Tone tone) {
    Object& place = island.AddChild(std::move(scene), position);
    // Measured first, because the next line moves the model away.
    const engine::Extent bounds = building.Bounds();
    Place(place, std::move(building), {});
    engine::AddTrigger(place, bounds.half * Vec3(1.8f, 1.6f, 1.8f), engine::Flat(bounds.centre));
    engine::AddTrigger(place, {7.8f, 1.2f, 1.8f}, engine::Flat(kLabelPlace));
    AddNameplate(place, label, tone);
    return place;
}

/// Stands in for a place that the hotel has yet to open, and says what that takes.
void AddBuildingSite(Object& place, std::string_view condition) {
    ModelBuilder works;
    works.Box({0, 0.03f, 0}, {8, 0.1f, 6.4f}, worksite::kSand).Bevel(0.05f);
    works.Add(worksite::Digger(), {-1, 0, -0.6f}, 50, 1.7f);
    works.Add(worksite::Bricks(), {2.4f, 0, -1.6f}, 10, 1.6f);
    works.Add(worksite::Timber(), {2.2f, 0, 1}, -20, 1.4f);
    for (const float side : kSides) works.Add(worksite::Barrier(2), {side * 2, 0, 2.8f}, 0, 1.5f);

    // A sibling of the place and not its child, since a child would vanish along with the inactive
    // place it stands in for.
    Object& site = Place(*place.Parent(), works.Build(), place.LocalPosition());
    site.name = place.name + "Site";
    AddNameplate(site, condition, Tone::Grey);
    ShowWhile(site, [place = engine::Ref<Object>(place)] { return !place->ActiveSelf(); });
}

void BuildPlaces(Object& island) {
    AddPlace(island, "Game", kHotel, HotelFront(), "🏨 Hotel", Tone::Pink);
    auto& map = island.Add<foundation::ManagerMap>();
    map.restaurant =
        AddPlace(island, "Restaurant", kRestaurant, landmarks::Restaurant(), "🍽️ Restaurant", Tone::Orange);
    map.pool = AddPlace(island, "Pool", kPool, landmarks::Pool(), "🏊 Pool & Spa", Tone::Blue);
    // The bathers are children of the pool's place, so they are hidden with it while it is
    // inactive.
    AddBathers(*map.pool);
    AddBuildingSite(*map.restaurant, fmt::format("<lock>Opens at <star>{}", hotel::GameManager::kRestaurantLevel));
    AddBuildingSite(*map.pool, "<lock>Second wing");
}

void BuildCamera() {
    constexpr float kSetBack = 40;
    Object& lens = Object::Create("Camera");
    lens.SetEuler({kPitch, 180, 0});
    // Steps back 40 along the line of sight from the point (0, 0, -0.5), which ends near (0, 26.8,
    // 29.2). The projection is orthographic, so this distance does not change the scale, but it
    // must keep the land between the camera and its far plane.
    lens.SetPosition(Vec3(0, 0, -0.5f) - lens.Forward() * kSetBack);
    auto& camera = lens.Add<engine::Camera>();
    camera.orthographic = true;
    camera.orthographicSize = 8;
    camera.farPlane = 2 * kSetBack;
    camera.lighting.towardSun = {0.45f, 0.9f, 0.8f};
    camera.background = palette::kWater;

    auto& gestures = lens.Add<foundation::ScrollAndPinch>();
    // The starting orthographic size of 8 lies between these two limits.
    gestures.zoomOutMin = 3;
    gestures.zoomOutMax = 10;
    gestures.reach = {4, 5};
}

}  // namespace

void BuildIsland() {
    Object& screen = BuildOutingScreen("IslandScreen");
    widgets::AddRibbon(screen, widgets::Top(0, -85, 520, 112), "Tap a place!", Tone::Orange);
    AddWayHome(screen);

    Object& island = Object::Create("Island");
    // The camera's numbers are in units after this scaling: the pool at (-4.6, 0, 12) ends up at
    // (-1.38, 0, 3.6).
    island.SetLocalScale(kScale);
    BuildCountryside(island);
    BuildPlaces(island);
    BuildLife(island);
    BuildCamera();
}

}  // namespace content
