/*
 * Keeps the restaurant's balances in memory: the saved record fills them, gameplay and bus
 * messages change them, and changes are passed on to the display, the save or both. Promised cash
 * stays apart from the cash in hand until it is paid, but a save adds the two. Quitting or
 * changing the scene settles the promise before the last save. A payment may also throw a bill
 * from a reused pool, which has no effect on the balance.
 */
#include "restaurant/state/GameManager.h"

#include <algorithm>
#include <utility>

#include "engine/platform/Application.h"
#include "engine/timing/Random.h"
#include "foundation/core/Keys.h"
#include "online/Analytics.h"
#include "restaurant/cash/MoneyCollector.h"
#include "restaurant/display/CanvasCtrl.h"
#include "restaurant/player/PlayerCtrl.h"
#include "restaurant/save/SaveGameManager.h"
#include "restaurant/state/RestaurantCtrl.h"
#include "restaurant/tutorial/Tutorial.h"

namespace restaurant {

using engine::Random;

void GameManager::OnEnable() {
    bus::ListenWhileEnabled(keys::AddCoinAmount, this, &GameManager::AddCoinUpgradeAbility);
    bus::ListenWhileEnabled(keys::AddOrDeducGachaAmount, this, &GameManager::AddGachaTickets);
    bus::ListenWhileEnabled(keys::SetManyGachaCoin, this, &GameManager::SetAmountGachaCoin);
    ListenForRewards(*this);
}

void GameManager::OnFirstFrame() {
    online::LogEvent("join_restaurant");
    engine::Application::SetTargetFrameRate(60);
    ShowBalances();
}

void GameManager::SetValue(const RestaurantJson& record) {
    // A negative amount in the record counts as no cash.
    cashAmount = std::max(record.cashAmount, 0);
    gemAmount = Writer().GemAmount();
    gachaAmount = Writer().gachaJson.amountGachaCoin;
    coinUpgradeAbilityAmount = Writer().userJson.coinUpgradeAbility;
}

// Tickets and ability coins are left out, since AddGachaTickets and AddCoinUpgradeAbility save
// them.
void GameManager::SaveData() const {
    Restaurant().SaveData();
    SaveCash();
    Writer().SaveGemAmount(gemAmount);
    Writer().SaveGameEs();
}

void GameManager::SaveCash() const {
    // A copy, so that the promise reaches the save but not the balance: with 100 in hand and 30
    // promised, 130 is saved and cashAmount stays 100.
    int cash = cashAmount;
    foundation::ChangeBalance(cash, promisedCash);
    Writer().SaveCashAmount(cash);
}

void GameManager::OnPause(bool paused) {
    if (paused) SaveData();
}

void GameManager::Leave() {
    if (const auto tutorial = Tutorial::Instance()) tutorial->FinishIfAtMenu();
    PayPromised();
    SaveData();
}

void GameManager::ShowBalances() const {
    const auto display = CanvasCtrl::Instance();
    if (!display) return;
    display->SetTextCash(cashAmount);
    display->SetTextGem(gemAmount);
    display->SetGachaAmount(gachaAmount);
}

void GameManager::AddCash(int cash) {
    foundation::ChangeBalance(cashAmount, cash);
    bus::Send(keys::NameDailyTask, keys::task::kCollectMoney, cash);
    ShowBalances();
    SaveCash();
}

void GameManager::Promise(int cash) {
    promisedCash += cash;
    SaveCash();
}

void GameManager::PayPromised() {
    // The promise is zeroed before AddCash saves. With 100 in hand and 30 promised it would
    // otherwise count twice, and 160 would be saved instead of 130.
    if (promisedCash > 0) AddCash(std::exchange(promisedCash, 0));
}

void GameManager::DeductCash(int deduct, const Object& objTargetDrop) {
    foundation::ChangeBalance(cashAmount, -deduct);
    DropMoney(objTargetDrop);
    ShowBalances();
    SaveCash();
}

void GameManager::AddGem(int add) {
    // A negative amount is a payment, as from DeductGem; zero needs neither a new display nor a
    // save.
    if (add == 0) return;
    foundation::ChangeBalance(gemAmount, add);
    ShowBalances();
    Writer().SaveGemAmount(gemAmount);
}

void GameManager::AddCoinUpgradeAbility(int amount) {
    foundation::ChangeBalance(coinUpgradeAbilityAmount, amount);
    Writer().SaveCoinUpgradeAbility(coinUpgradeAbilityAmount);
    bus::Send(keys::SetValueAbility, Writer().userJson.levelAbility, coinUpgradeAbilityAmount);
}

void GameManager::SetAmountGachaCoin(int tickets) {
    // Shown but not saved, because the count comes from the reader.
    gachaAmount = tickets;
    ShowBalances();
}

void GameManager::AddGachaTickets(int amount) {
    foundation::ChangeBalance(gachaAmount, amount);
    Writer().SaveGachaAmount(gachaAmount);
    ShowBalances();
}

bool GameManager::AllowsInterstitials() const { return Tutorial::IsDone(); }

void GameManager::OnInterstitial() { online::LogEvent("inter_restaurant"); }

void GameManager::DropMoney(const Object& objTarget) {
    const Ref<Object> bill = GetMoneyInMoneyDrops();
    // Drawn for every payment, with a bill or without, so that a payment always uses the same random numbers.
    const float offset = Random::Range(-0.2f, 0.2f);
    const float yaw = Random::Range(-50.0f, 50.0f);
    if (!bill) return;
    bill->SetPose(PlayerCtrl::Instance()->dropMoney->Position() + engine::kRight * offset, engine::Yaw(yaw));
    bill->SetActive(true);
    bill->Require<Money>().MoneyDrop(objTarget);
}

// Skipping a request after each new bill keeps their number down.
Ref<Object> GameManager::GetMoneyInMoneyDrops() {
    // A request that finds isDrop false gets no bill and sets it true for the next one. While all
    // bills are in flight, requests therefore give a new bill, none, a new bill, none. A reused
    // bill causes no skip.
    if (!std::exchange(isDrop, true)) return nullptr;
    for (const auto& bill : moneyDrops) {
        if (!bill->ActiveSelf()) return bill;
    }
    isDrop = false;
    // Created inactive, so that DropMoney can place it before it is seen.
    return moneyDrops.emplace_back(money.Instantiate({.active = false}));
}

}  // namespace restaurant
