/*
 * Sells a room's levels one after another through a single pad. Paying the pad's price starts a
 * routine that opens the paid level, gives stars, runs the camera and the panel, and then offers
 * the next level. The pad's levelIndex is the state they share: it moves on as soon as a level is
 * paid, and saving, pricing and the choice of camera stops all read it.
 */
#include "pool/annex/UpgradePoint.h"

#include <fmt/format.h>

#include "engine/storage/Prefs.h"
#include "engine/ui/Text.h"
#include "foundation/effects/FXManager.h"
#include "pool/annex/CameraTutorial.h"
#include "pool/annex/RoomController.h"
#include "pool/display/UIRoomUpgrade.h"
#include "pool/state/AudioManagerPool.h"
#include "pool/state/GameManager.h"

namespace pool {
namespace {

using engine::Prefs;

constexpr int kFirstUpgradeStars = 3;
constexpr int kLaterUpgradeStars = 5;

}  // namespace

std::string UpgradeBaseRoom::Key(const char* word) const { return room->StringId() + "Upgrade" + word; }

void UpgradeBaseRoom::OnFindReferences() {
    upgrade = FindPart<UpgradePoint>(*this);
    room = Self().GetInParents<RoomController>();
    upgrade->paid.Connect(*this, [this] { Start(Upgrade()); });
}

void UpgradeBaseRoom::Restore() {
    // Despite its name, this one key serves the price of whichever level is on sale.
    upgrade->SetKey(Key("PurchaseAmountLevel1"));
    upgrade->levelIndex = std::max(Prefs::GetInt(Key("Level"), 1), 1);
    // Offer() can show the pad but never hides it, so a room with no level left stays without one
    // only because of this line.
    upgrade->Self().SetActive(false);
    Offer();
    // A pad that was saved while hidden, between an upgrade and its choice, has the old level's price stored.
    if (Prefs::GetInt(Key("IsOpened")) != 1 || !upgrade->Self().ActiveSelf()) return;
    const int full = upgrade->PurchaseAmount();
    upgrade->SetPurchaseAmount(full, Prefs::GetInt(Key("PurchaseAmountLevel1"), full));
}

void UpgradeBaseRoom::SaveData() const {
    Prefs::SetInt(Key("Level"), upgrade->levelIndex);
    Prefs::SetInt(Key("IsOpened"), upgrade->Self().ActiveSelf() ? 1 : 0);
    upgrade->SavePurchaseAmount(upgrade->PurchaseAmount());
}

void UpgradeBaseRoom::Offer() {
    if (upgrade->levelIndex > RoomData::kTopLevel) return;
    // Level 1 has its price at index 0.
    const int price = room->Data().moneyToUpgrade.at(upgrade->levelIndex - 1);
    upgrade->SetPurchaseAmount(price, price);
    if (upgrade->nameText) upgrade->nameText->Set(fmt::format("Level {}", upgrade->levelIndex));
    upgrade->Self().SetActive(true);
}

Routine UpgradeBaseRoom::Upgrade() {
    // The routine goes on with the level just paid while the pad already holds the next one. A
    // save during the waits below therefore records the payment, and the same level isn't sold
    // again after loading.
    const int level = upgrade->levelIndex++;
    const auto camera = CameraTutorial::Instance();
    const auto panel = UIRoomUpgrade::Instance();
    foundation::FXManager::Show(&foundation::FXManager::updateFX, room->Position() + engine::kUp);
    AudioManagerPool::Play(Sound::Open);

    if (level == 1) {
        room->ActivateRoom("1", true);
        GameManager::Instance()->AddStar(kFirstUpgradeStars);
        panel->Announce(level);
        Refs<Object> stops = NextPads();
        stops.emplace(stops.begin(), room->Self());
        co_await camera->Tour(stops);
        panel->Deactivate();
    } else {
        room->ActivateRoom(fmt::format("{}0", level), true);
        // With the payment rather than the choice, which may never be made.
        GameManager::Instance()->AddStar(kLaterUpgradeStars);
        camera->MoveCloser(room->Self());
        panel->Activate(*room, level);
        co_await engine::Until([panel] { return !panel->IsChoosing(); });
        GameManager::Instance()->SaveData();
        co_await engine::Seconds(0.3f);
        camera->MoveBack();
        if (const Refs<Object> next = NextPads(); !next.empty()) co_await camera->Tour(next);
    }
    Offer();
}

// Skips empty entries, pads that are hidden themselves or through a parent, and pads whose
// levelIndex has passed the top. The result may be empty.
Refs<Object> UpgradeBaseRoom::NextPads() const {
    Refs<Object> pads;
    for (const auto& pad : upgrade->objectsToMoveCam) {
        if (pad && pad->Self().ActiveInHierarchy() && pad->levelIndex <= RoomData::kTopLevel)
            pads.emplace_back(pad->Self());
    }
    return pads;
}

}  // namespace pool
