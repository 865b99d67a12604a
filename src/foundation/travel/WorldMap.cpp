/*
 * Keeps in the preferences which places are unlocked, shows those on the map, and loads the scene
 * of a place that is tapped. ManagerMap follows a gesture through `pressedPlace`: the press fills
 * it, a drag or second finger empties it, and the release loads it if the pointer is still over
 * the same place.
 */
#include "foundation/travel/WorldMap.h"

#include "engine/physics/Physics.h"
#include "engine/platform/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Interface.h"

namespace foundation {
namespace {

using engine::Input;

/// How far a tap may wander, as a share of the screen's height, before it counts as a drag.
constexpr float kTapSlop = 0.03f;

const char* KeyOf(MapPlace place) { return place == MapPlace::Pool ? "OpenPoolMap" : "OpenRestaurantMap"; }

std::string PlaceUnderPointer() {
    const auto hit = engine::Physics::Raycast(engine::Camera::Main()->ScreenRay(Input::PointerPosition()));
    return hit ? hit->collider->Name() : std::string();
}

}  // namespace

void PutOnMap(MapPlace place) { engine::Prefs::SaveInt(KeyOf(place), 1); }

bool IsOnMap(MapPlace place) { return engine::Prefs::GetInt(KeyOf(place)) != 0; }

void ManagerMap::OnCreate() {
    pool->SetActive(IsOnMap(MapPlace::Pool));
    restaurant->SetActive(IsOnMap(MapPlace::Restaurant));
}

void ManagerMap::OnUpdate() {
    if (Input::PointerPressed()) {
        pressedAt = Input::PointerPosition();
        // A press that the interface took leaves the name empty, so the rest of that gesture is
        // ignored.
        pressedPlace = engine::Interface::TookPress() ? std::string() : PlaceUnderPointer();
    }
    if (pressedPlace.empty() || !(Input::PointerHeld() || Input::PointerReleased())) return;
    // On a screen 2000 pixels high the finger may be up to 60 pixels from where it went down.
    const bool hasWandered = glm::distance(Input::PointerPosition(), pressedAt) > kTapSlop * Input::ScreenSize().y;
    // Clearing the name is final for this gesture: bringing the finger back doesn't make it a tap
    // again.
    if (hasWandered || Input::Touches().size() > 1) return pressedPlace.clear();
    if (Input::PointerReleased() && PlaceUnderPointer() == pressedPlace) engine::Scenes::Load(pressedPlace);
}

}  // namespace foundation
