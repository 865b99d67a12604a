/*
 * Drains a pad's price from the player's cash. StartSpend repeats Spend every 0.05 seconds until
 * StopSpend; each tick moves one slice and saves. When nothing is left, Complete ends the ticks,
 * records a price of 0 and lets the subclass hand over the goods.
 */
#include "hotel/pads/Pad.h"

#include <algorithm>

#include "engine/ui/Text.h"
#include "foundation/audio/AudioMainManager.h"
#include "foundation/effects/FXManager.h"
#include "hotel/pads/PlayerManager.h"
#include "hotel/state/GameManager.h"
#include "hotel/state/Writer.h"

namespace hotel {
namespace {

using foundation::AudioMainManager;

constexpr float kTickSeconds = 0.05f;

}  // namespace

// A price of 300 gives slices of 15, so it is paid in 20 ticks, about a second.
int SliceFor(int price) {
    if (price < 50) return 5;
    if (price < 200) return 10;
    if (price < 500) return 15;
    return price < 800 ? 20 : 25;
}

void ShowUnlockBurst(const Object& subject) {
    foundation::FXManager::Show(&foundation::FXManager::updateFX, subject.Position() + 3.0f * engine::kUp);
}

void Pad::SetPurchaseAmount(int price) {
    SetPriceLeft(std::max(price, 0));
    moneyDeduct = SliceFor(price);
}

void Pad::SetPriceLeft(int price) {
    purchaseAmount = price;
    if (moneyAmountText) moneyAmountText->Set(price);
}

void Pad::StartSpend() {
    if (IsSpending()) return;
    InvokeRepeating("Spend", 0, kTickSeconds, &Pad::Spend);
    if (const auto audio = AudioMainManager::Instance()) audio->PlayBuyPoint();
}

void Pad::StopSpend() {
    if (!IsSpending()) return;
    CancelInvoke("Spend");
    if (const auto audio = AudioMainManager::Instance()) audio->StopBuyPoint();
}

void Pad::Spend() {
    // This test precedes the cash test, so a pad at price 0 completes even for a player without
    // cash.
    if (purchaseAmount == 0) return Complete();
    GameManager& game = *GameManager::Instance();
    if (game.collectedMoney <= 0) {
        StopSpend();
        return bus::Send(keys::OutOfCash);
    }

    // The cash, the price left and, at the last tick, the purchase are saved as one.
    const SaveBatch batch(Writer());
    // Neither cash nor price can fall below 0: with a slice of 15, cash of 8 and 12 left, 8 is
    // taken and 4 remains.
    const int slice = std::min({moneyDeduct, game.collectedMoney, purchaseAmount});
    game.LessMoney(slice);
    SetPriceLeft(purchaseAmount - slice);
    SavePurchase();

    if (const auto audio = AudioMainManager::Instance()) audio->SetVibrate();
    if (const auto player = PlayerManager::Instance()) player->SpendAnimation();
    if (purchaseAmount == 0) Complete();
}

void Pad::Complete() {
    const SaveBatch batch(Writer());
    // The ticks end before the unlock; another one would find the price at 0 and complete the
    // purchase again.
    StopSpend();
    SetPriceLeft(0);
    SavePurchase();
    foundation::PlaySfx(foundation::AudioTypeHash::Unlock);
    UnlockObject();
}

}  // namespace hotel
