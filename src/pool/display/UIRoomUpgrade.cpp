/*
 * Lets the player try out the looks of a room at a new level and then take one. Activate stores
 * the room and the level, on which the later handlers rely. Each pick calls ActivateRoom with
 * false, and the get button calls it with true for the chosen card.
 */
#include "pool/display/UIRoomUpgrade.h"

#include <fmt/format.h>
#include <algorithm>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/services/UIInterManager.h"
#include "pool/annex/RoomController.h"
#include "pool/display/ButtonUpgrade.h"

namespace pool {

void UIRoomUpgrade::OnCreateInstance() {
    buttonUpgrade->picked.Connect(*this, [this](int card) { room->ActivateRoom(Option(card), false); });
    getButton->clicked.Connect(this, &UIRoomUpgrade::GetLevel);
}

// Level 2 and card 1 give "21", which is compared with the ids of the room's options.
std::string UIRoomUpgrade::Option(int card) const { return fmt::format("{}{}", level, card); }

void UIRoomUpgrade::Announce(int newLevel) {
    level = newLevel;
    levelText->Set(fmt::format("LEVEL{}", level));
    notify->SetActive(true);
}

void UIRoomUpgrade::Activate(RoomController& upgraded, int newLevel) {
    room = upgraded;
    Announce(newLevel);
    std::vector<engine::Sprite> pictures;
    for (int card = 0; card < std::ssize(buttonUpgrade->componentUIs); ++card) {
        const auto option = std::ranges::find(room->options, Option(card), &RoomController::Option::id);
        // An option that is not found gets an empty sprite, so that pictures stay in line with the
        // cards and Show has one for each.
        pictures.push_back(option == room->options.end() ? engine::Sprite() : option->picture);
    }
    buttonUpgrade->Show(pictures);
    pickRoom->SetActive(true);
    foundation::UIInterManager::SetIsActiveOtherUI(true);
}

void UIRoomUpgrade::Deactivate() { SetShown({notify, pickRoom}, false); }

void UIRoomUpgrade::GetLevel() {
    room->ActivateRoom(Option(buttonUpgrade->Chosen()), true);
    Deactivate();
    // Takes back the true that Activate set.
    foundation::UIInterManager::SetIsActiveOtherUI(false);
}

}  // namespace pool
