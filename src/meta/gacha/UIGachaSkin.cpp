/*
 * Looks after the gacha panel: it finds each machine's record, stages the reveal of a drawn skin
 * and shares a picture of the screen. A machine's draw calls Reveal, which first clears the last
 * one through DismissReveal. That also refreshes the machines, so their prices and counters are
 * current after each draw.
 */
#include "meta/gacha/UIGachaSkin.h"

#include <algorithm>
#include <filesystem>

#include "engine/Log.h"
#include "engine/platform/Application.h"
#include "engine/render/Screenshot.h"
#include "engine/ui/Text.h"
#include "foundation/core/GameSettings.h"
#include "foundation/core/Keys.h"
#include "foundation/save/GachaJson.h"
#include "foundation/save/SharedSave.h"
#include "meta/gacha/GachaProfileInUI.h"
#include "meta/gacha/GachaSO.h"
#include "meta/skins/SkinProfile.h"
#include "online/Services.h"

namespace meta {

using foundation::GachaProfileJson;

void UIGachaSkin::OnEnable() {
    bus::ListenWhileEnabled(keys::SetGachaJson, this, [this](foundation::GachaJson& record) { gachaJson = &record; });
}

void UIGachaSkin::SetTextGachaAmount(int gachaAmount) { gachaTicketAmountInUiGacha->Set(gachaAmount); }

// The reveal is cleared before the panel closes, so that the panel doesn't open again on an old
// prize.
void UIGachaSkin::Close() {
    DismissReveal();
    UICtrl::Close();
}

const GachaProfileJson& UIGachaSkin::GetGachaProfileJsonById(int id) {
    // A machine may be shown before the writer has announced the record; it is the writer's own all the same.
    if (!gachaJson) gachaJson = &foundation::SharedSave::Current()->gachaJson;
    auto& records = gachaJson->listGachaProfileJsons;
    if (const auto found = std::ranges::find(records, id, &GachaProfileJson::id); found != records.end()) return *found;
    // A mere lookup can therefore write: the first refresh of a new machine adds its record, with
    // only the id set, and asks for a save.
    records.push_back({.id = id});
    bus::Send(keys::SaveGachaJson);
    return records.back();
}

void UIGachaSkin::Reveal(const ProbabilitySkin& prize, bool isDuplicate) {
    DismissReveal();
    bus::Send(keys::ChangeImageSkin, prize.idSkin);
    // Relies on the table check that each prize names a skin in the catalogue.
    textName->Set(SkinCatalogue::Load().at(prize.idSkin).name);
    markNew->SetActive(!isDuplicate);
    markDuplicate->SetActive(isDuplicate);
    markSpecial->SetActive(prize.isSpecial);
    textShared->Set("");
    // Comes last, so that name and marks already belong to the new prize when the cover appears.
    bgUnlockBox->SetActive(true);
}

void UIGachaSkin::DismissReveal() {
    bgUnlockBox->SetActive(false);
    // Undoes what the opening of the box left behind, the prize shown and the box hidden, so that
    // the next reveal starts with the box.
    bgSkinUnBox->SetActive(false);
    unlockBox->SetActive(true);
    for (const auto& machine : backGround->GetAllInChildren<GachaProfileInUI>()) machine->Refresh();
}

engine::Routine UIGachaSkin::TakeScreenshotAndShare() {
    textShared->Set("");
    // Gives the screen a frame to drop the old message, which would otherwise be in the picture.
    co_await engine::NextFrame();

    const std::filesystem::path file =
        std::filesystem::path(engine::Application::DataDir()) / "Cache" / "shared img.png";
    try {
        std::filesystem::create_directories(file.parent_path());
        engine::Screenshot().SavePng(file.string());
    } catch (const std::runtime_error& failure) {
        engine::log::Warning("Could not save the picture to share: {}", failure.what());
        textShared->Set("The picture could not be saved");
        co_return;
    }
    textShared->Set("Picture saved as " + file.string());

    const online::Share share{.file = file.string(),
                              .subject = "Subject goes here",
                              .text = "Play Now !! ",
                              .url = foundation::settings::Links().store};
    const auto report = [](const online::ShareResult& answer) {
        engine::log::Info("Share result: {}, selected app: {}", answer.result, answer.target);
    };
    online::Services::Get().shareSheet->Open(share, {this, report});
}

}  // namespace meta
