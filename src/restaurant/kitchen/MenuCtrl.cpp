/*
 * Looks foods up by name, draws a random unlocked one of a kind, and opens the menu panel for a
 * player who rests at the board. An unlock arrives as a message with the food's name, goes into
 * the record and then starts a camera tour of what it reveals.
 */
#include "restaurant/kitchen/MenuCtrl.h"

#include <algorithm>
#include <utility>

#include "engine/physics/Collider.h"
#include "engine/platform/Input.h"
#include "engine/timing/Random.h"
#include "foundation/core/Keys.h"
#include "foundation/core/Tags.h"
#include "restaurant/display/CanvasCtrl.h"
#include "restaurant/player/CameraCrtl.h"
#include "restaurant/save/SaveGameManager.h"

namespace restaurant {

void MenuCtrl::OnEnable() { bus::ListenWhileEnabled(keys::UnlockFood, this, &MenuCtrl::UnlockFood); }

const Food* MenuCtrl::Find(std::string_view name) const {
    const auto found = std::ranges::find(listAllFood, name, &Food::Name);
    // This points into listAllFood, as the results of Draw do, so growing or reordering the list
    // would leave holders with stale pointers.
    return found == listAllFood.end() ? nullptr : &*found;
}

const Food* MenuCtrl::Draw(FoodType kind) const {
    std::vector<const Food*> offered;
    for (const Food& food : listAllFood) {
        if (food.isUnlock && food.foodSO->foodType == kind) offered.push_back(&food);
    }
    return offered.empty() ? nullptr : engine::Random::Pick(offered);
}

void MenuCtrl::OnTriggerStay(Collider& other) {
    if (isOpenUI || !other.HasTag(tags::kPlayer) || engine::Input::PointerHeld()) return;
    // Cleared only on leaving, so a panel closed on the spot doesn't open again until the player
    // steps away and returns.
    isOpenUI = true;
    if (const auto display = CanvasCtrl::Instance()) display->OpenUIMenu(*this);
}

void MenuCtrl::OnTriggerExit(Collider& other) {
    if (other.HasTag(tags::kPlayer)) isOpenUI = false;
}

void MenuCtrl::UnlockFood(const std::string& name) {
    const auto food = std::ranges::find(listAllFood, name, &Food::Name);
    // The exchange marks the food and tests its old state at once, so a repeated message neither
    // saves nor starts a second tour.
    if (food == listAllFood.end() || std::exchange(food->isUnlock, true)) return;
    Writer().SaveStateFood(food->foodSO->id, true, food->level);
    Start(SetCamForEachObj(food->objOpen));
}

Routine MenuCtrl::SetCamForEachObj(Refs<Object> objOpen) {
    for (const auto& object : objOpen) {
        object->SetActive(true);
        co_await foundation::CameraVisit(object, 1);
    }
}

}  // namespace restaurant
