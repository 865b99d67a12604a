/*
 * Switches a node's markers to match its look, and turns a press near the node into its `tapped`
 * signal.
 */
#include "drone/board/GameplayNode.h"

#include "engine/platform/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/Interface.h"
#include "foundation/core/ObjectPooling.h"

namespace drone {

void GameplayNode::Show(Look look, bool isBanned) {
    normal->SetActive(look == Look::Normal);
    selected->SetActive(look == Look::Selected);
    hightlight->SetActive(look == Look::CanSelect);
    circleGreen->SetActive(look == Look::CanSelect);
    circleRed->SetActive(isEndNode && look != Look::CanSelect);
    banned->SetActive(isBanned);
}

void GameplayNode::OnUpdate() {
    if (!engine::Input::PointerPressed() || engine::Interface::TookPress()) return;
    const engine::Ray sight = engine::Camera::Main()->ScreenRay(engine::Input::PointerPosition());
    // The length of the cross product is the distance from the ball's centre to the line of sight,
    // provided the direction has length 1. A ray passing 0.6 from the centre hits; one passing 0.9
    // misses.
    if (length(cross(Position() + kTapCentre - sight.origin, sight.direction)) <= kTapRadius) tapped.Emit();
}

Object& FXSpawnController::SpawnFX(const Template& effect, Vec3 position) {
    return foundation::ObjectPooling::Instance()->GetGameObject(effect, position);
}

}  // namespace drone
