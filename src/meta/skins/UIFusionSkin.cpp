/*
 * Trades a skin's duplicates for gacha tickets. Show() proposes the most tickets possible, typing
 * changes the number, and Fusion() checks it against the record before it pays.
 */
#include "meta/skins/UIFusionSkin.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <climits>

#include "engine/ui/Text.h"
#include "engine/ui/TextInput.h"
#include "foundation/core/Keys.h"
#include "foundation/effects/FXManager.h"
#include "foundation/save/SharedSave.h"
#include "meta/skins/SkinRecords.h"

namespace meta {
namespace {

constexpr int kMostFlyingTickets = 10;

}  // namespace

void UIFusionSkin::OnFindReferences() { input->changed.Connect(this, &UIFusionSkin::OnInputValueChanged); }

void UIFusionSkin::Show(int id) {
    idSkin = id;
    SetText();
    Self().SetActive(true);
}

void UIFusionSkin::SetText() {
    const foundation::SkinJson& skinJson = GetSkinJsonById(idSkin);
    const int duplicates = std::max(skinJson.amountSkin, 0);
    box->SetActive(skinJson.isUnlock == 0);
    imageSkin->SetActive(skinJson.isUnlock != 0);
    textQuatily->Set(fmt::format("you have X{}", duplicates));
    // Whole division leaves an odd duplicate over: 5 give 2 tickets and use 4.
    SetTickets(duplicates / kDuplicatesPerTicket);
    input->Set(std::to_string(tickets));
}

void UIFusionSkin::SetTickets(int count) {
    tickets = count;
    textAmountToFusion->Set(fmt::format("X{}", count * kDuplicatesPerTicket));
    textAmountFusion->Set(count);
}

void UIFusionSkin::OnInputValueChanged(const std::string& text) {
    int count = 0;
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, count);
    // Refuses "3x", which isn't read to its end, and numbers that would overflow when doubled. The
    // last accepted count then stays.
    if (error == std::errc() && stop == end && count >= 0 && count <= INT_MAX / kDuplicatesPerTicket) SetTickets(count);
}

void UIFusionSkin::Fusion() {
    const int owned = GetSkinJsonById(idSkin).amountSkin;
    const int used = tickets * kDuplicatesPerTicket;
    // Typing isn't limited by what is owned, so the shortfall is caught here, before anything is
    // saved.
    if (tickets == 0 || owned < used) {
        Hide();
        return fellShort.Emit();
    }
    foundation::SharedSave::Current()->SaveAmountSkin(idSkin, owned - used);
    // Only the effect is capped: 25 tickets show 10 flying, yet all 25 are added.
    foundation::FXManager::Instance()->SpawnManyTicket(std::min(tickets, kMostFlyingTickets));
    bus::Send(keys::AddOrDeducGachaAmount, tickets);
    SetText();
    fused.Emit();
}

}  // namespace meta
