/*
 * Keeps at most one speed item on the avatar. The restore at the first frame, a new item and the
 * end of its time all go through UserGotItem, which keeps the model, the player's item id, the
 * animator and the stack of rolls in step. OnUpdate counts the time down and sets the speed.
 */
#include "hotel/lobby/ItemsManager.h"

#include <fmt/core.h>

#include <stdexcept>

#include "engine/animation/Animator.h"
#include "engine/storage/Prefs.h"
#include "foundation/player/PlayerController.h"
#include "hotel/toilets/RollStack.h"

namespace hotel {

using foundation::PlayerController;

void ItemsManager::OnFindReferences() {
    itemControllers = FindParts<ItemController>(*this);
    receiveToiletPaper = FindPart<ReceiveToiletPaper>(*PlayerController::Instance());
}

void ItemsManager::OnFirstFrame() {
    if (receiveToiletPaper) paperPos = receiveToiletPaper->Self().LocalPosition();
    const int idGot = engine::Prefs::GetInt("idItem", PlayerController::kNoItem);
    timerToDeactive = static_cast<float>(engine::Prefs::GetInt("timerToDeactive"));
    for (const auto& item : itemControllers) {
        item->Self().SetActive(false);
        if (item->id == idGot) UserGotItem(*item);
    }
}

const ItemController& ItemsManager::Item(int id) const {
    for (const auto& item : itemControllers) {
        if (item->id == id) return *item;
    }
    throw std::out_of_range(fmt::format("The avatar has no speed item {}", id));
}

void ItemsManager::ActiveItem(int id) {
    // An unknown id throws in Item before anything changes, so the item in use stays on.
    UserGotItem(Item(id));
    timerToDeactive = itemGot->timeToUse;
}

void ItemsManager::OnUpdate() {
    if (!itemGot) return;
    timerToDeactive -= engine::Time::Delta();
    // At every step, because an ability that is bought meanwhile sets the speed anew.
    PlayerController& player = *PlayerController::Instance();
    // With both speeds at 4, the player moves at 6. In the step that uses up the time the bonus is
    // already 0, so the plain speed is back before the item goes.
    player.speed = player.currentSpeed + (timerToDeactive > 0 ? player.initialValueSpeed / 2 : 0);
    if (timerToDeactive <= 0) UserGotItem(nullptr);
}

void ItemsManager::UserGotItem(Ref<const ItemController> item) {
    if (itemGot) itemGot->Self().SetActive(false);
    itemGot = item;
    if (item) item->Self().SetActive(true);

    PlayerController& player = *PlayerController::Instance();
    player.idItemUsed = item ? item->id : PlayerController::kNoItem;
    player.anim->SetInt("ItemParam", player.idItemUsed);
    if (receiveToiletPaper) {
        // The offset is added to the position remembered at the first frame, so repeated swaps
        // don't add up.
        receiveToiletPaper->Self().SetLocalPosition(item ? paperPos + item->receivePaperOffset : paperPos);
    }
}

}  // namespace hotel
