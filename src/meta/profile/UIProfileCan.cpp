/*
 * Runs the player's profile, the settings panel and the field for the name. The panels copy their
 * figures from the game state when they open and don't follow later changes here. A new name goes
 * both to the GameManager and to the preferences.
 */
#include "meta/profile/UIProfileCan.h"

#include "engine/storage/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextInput.h"
#include "foundation/save/SharedSave.h"
#include "hotel/display/OnlyOne.h"
#include "hotel/state/GameManager.h"
#include "meta/skins/SkinRecords.h"

namespace meta {

using hotel::GameManager;

void UISetNameHotel::OnCreate() {
    btnApply->clicked.Connect(this, &UISetNameHotel::Apply);
    // Submitting from the keyboard doesn't pass through the button, so Apply tests for an empty
    // name itself.
    nameInput->submitted.Connect(*this, [this](const std::string&) { Apply(); });
}

void UISetNameHotel::OnEnable() { nameInput->Set(GameManager::Instance()->userName); }

void UISetNameHotel::OnUpdate() {
    const std::string& typed = nameInput->Value();
    // Greyed for an empty field and for the name already in use.
    btnApply->SetInteractable(!typed.empty() && typed != GameManager::Instance()->userName);
}

void UISetNameHotel::Apply() {
    const std::string& typed = nameInput->Value();
    if (typed.empty()) return;
    GameManager::Instance()->SetPlayerName(typed);
    engine::Prefs::SaveString("PlayerName", typed);
}

void UIProfileCan::OnCreate() { hotel::WarnUnlessFirst(*this, "Only One UIProfileCan allow to exist"); }

void UIProfileCan::Open() {
    portrait->sprite = portraitOf(WornSkin(foundation::SharedSave::Current()->userJson));
    levelText->Set(GameManager::Instance()->levelExp);
    earnedText->Set(GameManager::Instance()->totalCollectedMoney);
    UICtrl::Open();
}

void UISetting::OnCreate() {
    hotel::WarnUnlessFirst(*this, "Only One UISetting allow to exist");
    buttonCheat->SetActive(isCheat);
    // Kept so that Open can put the first text back whatever has replaced it since. The remark is
    // optional, hence the tests here and there.
    if (remarkText) firstRemark = remarkText->Value();
}

void UISetting::Open() {
    nameText->Set(GameManager::Instance()->userName);
    if (remarkText) remarkText->Set(firstRemark);
    UICtrl::Open();
}

}  // namespace meta
