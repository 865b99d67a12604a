/*
 * Closes or makes way for panels on a click, finding the UICtrl among the button's parents and the
 * top bar through the current ModeDisplay.
 */
#include "foundation/ui/PanelButtons.h"

#include "engine/ui/Image.h"
#include "foundation/core/ModeDisplay.h"
#include "foundation/ui/UICtrl.h"

namespace foundation {
namespace {

void ClosePanelAround(const engine::Object& button) { engine::Ref<UICtrl>(button.GetInParents<UICtrl>())->Close(); }

void ShowTopBar(bool shown) {
    // Without a current display there is no bar to change, and the click's other effects still
    // happen.
    if (const auto display = ModeDisplay::Current()) display->ShowTopBar(shown);
}

}  // namespace

void ButtonCloseUI::OnClick() {
    if (obj) obj->SetActive(false);
    ClosePanelAround(Self());
}

void ButtonCloseUISkins::OnClick() {
    ButtonCloseUI::OnClick();
    ShowTopBar(true);
}

void ButtonNoThank::OnFindReferences() {
    // The base call connects the click; without it OnClick would never run.
    BaseButton::OnFindReferences();
    uICtrl = Self().GetInParents<UICtrl>();
}

void ButtonNoThank::OnClick() {
    uICtrl->Close();
    DoSomething();
}

void ButtonOpenUI::OnClick() {
    ShowTopBar(false);
    for (const auto& image : images) image->SetEnabled(true);
}

}  // namespace foundation
