/*
 * Turns clicks and trigger entries into scene loads, opened panels and page slides.
 */
#include "foundation/travel/TravelPanels.h"

#include <algorithm>

#include "engine/physics/Collider.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Button.h"
#include "foundation/core/Tags.h"

namespace foundation {
namespace {

using engine::Scenes;

constexpr float kSecondsBeforeCancel = 1.5f;

}  // namespace

void UIPoolManager::LoadPool() { Scenes::Load("Pool/Scenes/Pool"); }

void UIPoolManager::LoadHotel() { Scenes::Load("MyAssets/Scene/Game"); }

// OnEnable starts this wait and OnDisable hides the button again, so the next opening also begins
// without it.
engine::Routine UIPoolManager::OfferCancel() {
    co_await engine::Seconds(kSecondsBeforeCancel);
    cancelBtn->SetActive(true);
}

void GoToPool::OnCreate() {
    // The button is optional: an object with only a trigger still opens the panel through
    // OnTriggerEnter.
    if (auto* btnMap = Self().Get<engine::Button>()) btnMap->clicked.Connect(this, &GoToPool::ActiveMap);
}

void GoToPool::OnTriggerEnter(engine::Collider& other) {
    if (other.HasTag(tags::kPlayer)) ActiveMap();
}

void UIMapManager::OnCreate() {
    btnLeft->clicked.Connect(this, &UIMapManager::GoLeft);
    btnRight->clicked.Connect(this, &UIMapManager::GoRight);
}

void UIMapManager::Slide(float distance) {
    engine::Vec3 position = overlay->LocalPosition();
    // From the middle page at 0, GoRight leads to -1080 and disables `btnRight`. A further step
    // would give -2160, which the clamp holds at -1080.
    position.x = std::clamp(position.x + distance, -kPageWidth, kPageWidth);
    overlay->SetLocalPosition(position);
    btnLeft->SetInteractable(position.x < kPageWidth);
    btnRight->SetInteractable(position.x > -kPageWidth);
}

void MapUI::LoadSceneMap() { Scenes::Load("Island"); }

}  // namespace foundation
