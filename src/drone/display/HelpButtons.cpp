#include "drone/display/HelpButtons.h"

#include "drone/board/GameplayController.h"
#include "engine/ui/Button.h"

namespace drone {

void BanBtn::OnLateUpdate() {
    const GameplayController& game = *GameplayController::Instance();
    button->SetInteractable(game.IsPlaying() && !game.IsBanNodeSelecting());
}

void BanBtn::OnClick() {
    // The ad stops the game, so one begun in the middle of a turn would always be watched for nothing.
    if (GameplayController::Instance()->CanBan()) RewardedAdButton::OnClick();
}

void BanBtn::OnReward() { GameplayController::Instance()->BanNodeModeButton(); }

void UndoBtn::OnLateUpdate() { button->SetInteractable(GameplayController::Instance()->CanUndo()); }

void UndoBtn::OnReward() { GameplayController::Instance()->Undo(); }

}  // namespace drone
