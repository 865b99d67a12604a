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

const char* KeyOf(MapPlace place) { return place == MapPlace::Pool ? "OpenPoolMap" : "OpenRestaurantMap"; }

}  // namespace

void PutOnMap(MapPlace place) { engine::Prefs::SaveInt(KeyOf(place), 1); }

bool IsOnMap(MapPlace place) { return engine::Prefs::GetInt(KeyOf(place)) != 0; }

void ManagerMap::OnCreate() {
    pool->SetActive(IsOnMap(MapPlace::Pool));
    restaurant->SetActive(IsOnMap(MapPlace::Restaurant));
}

void ManagerMap::OnUpdate() {
    if (!Input::PointerPressed() || engine::Interface::TookPress()) return;
    const auto hit = engine::Physics::Raycast(engine::Camera::Main()->ScreenRay(Input::PointerPosition()));
    if (hit) engine::Scenes::Load(hit->collider->Name());
}

}  // namespace foundation
