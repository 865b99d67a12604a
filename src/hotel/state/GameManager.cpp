/*
 * Keeps the hotel's balances, experience and level in memory and passes changes on to the saved
 * record, the shared data and the display. Cash and gems that arrive before SetValue has run are
 * held, and booked at its end. Experience runs from AddExp through CheckExpNeedToUp to
 * AddLevelExp, which opens what the new level brings; a delayed panel follows, and PayLevelRewards
 * settles the level. Operations that write several values open a SaveBatch first.
 */
#include "hotel/state/GameManager.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>
#include <utility>
#include <vector>

#include "engine/platform/Application.h"
#include "engine/storage/Prefs.h"
#include "engine/timing/Random.h"
#include "engine/ui/TextInput.h"
#include "foundation/core/Keys.h"
#include "foundation/services/DataManager.h"
#include "foundation/services/ReviewClient.h"
#include "foundation/travel/WorldMap.h"
#include "hotel/display/CanvasUiManager.h"
#include "hotel/display/UIManager.h"
#include "hotel/state/HotelDecor.h"
#include "hotel/state/Writer.h"
#include "hotel/tables/ExpSO.h"
#include "online/Analytics.h"

namespace hotel {
namespace {

using engine::Prefs;
using foundation::DataManager;

constexpr int kExpBeforeReview = 24;
constexpr int kLastReportedLevel = 30;
constexpr float kLevelUpDelay = 1.5f;

/// A player who has not chosen a name gets a number.
std::string LoadPlayerName() {
    std::string name = Prefs::GetString("PlayerName", "Player");
    const auto lower = [](unsigned char letter) { return std::tolower(letter); };
    // Case is ignored, so "PLAYER" gets a number too. The result, such as Player482913, is saved
    // at once and no longer matches, so the next start keeps the same number.
    if (std::ranges::equal(name, std::string_view("player"), {}, lower)) {
        name += std::to_string(engine::Random::Range(100000, 999999));
        Prefs::SaveString("PlayerName", name);
    }
    return name;
}

void OfferFirstStaff() {
    bus::Send(keys::ActiveBuyPointToilet, 0);
    bus::Send(keys::ActiveBuyPointReceptionist);
    bus::Send(keys::UnlockBuyPointReceptionist);
}

void SetSofaMesh(int level) {
    if (const auto sofas = SofaManager::Instance()) sofas->SetSofaMesh(level);
}

}  // namespace

void GameManager::OnCreateInstance() { SetPlayerName(LoadPlayerName()); }

void GameManager::OnEnable() {
    bus::ListenWhileEnabled(keys::SaveCash, this, &GameManager::AddMoney);
    bus::ListenWhileEnabled(keys::SaveGem, this, &GameManager::AddGem);
    bus::ListenWhileEnabled(keys::SaveLevelExp, this, &GameManager::CheatExp);
    bus::ListenWhileEnabled(keys::AddCoinAmount, this, &GameManager::AddCoinUpgradeAbility);
    bus::ListenWhileEnabled(keys::AddOrDeducGachaAmount, this, &GameManager::AddGachaTickets);
    bus::ListenWhileEnabled(keys::SetCoinAmount, this, &GameManager::SetCoinUpgradeAbility);
    bus::ListenWhileEnabled(keys::SetManyGachaCoin, this, &GameManager::SetAmountGachaCoin);
    ListenForRewards(*this);
}

void GameManager::OnFirstFrame() {
    engine::Application::KeepScreenAwake(true);
    engine::Application::SetTargetFrameRate(60);
    SetShown(buttonCheat, cheat);
    online::LogEvent("start_level", {{"level", levelExp}});
    // Before they are announced, so that an early reward doesn't overwrite what is saved.
    coinUpgradeAbilityAmount = Writer().userJson.coinUpgradeAbility;
    gachaAmount = Writer().gachaJson.amountGachaCoin;
}

void GameManager::OnUpdate() {
    // isSet is tested first, so a request made before the balances are restored stays pending
    // instead of being used up by the exchange.
    if (!isSet || !std::exchange(checkChangeMaterial, false)) return;
    if (const auto decor = HotelDecor::Instance()) decor->ChangeMaterial(levelExp);
}

const ExpProfile& GameManager::CurrentExpProfile() const { return ExpSO::Load().Row(levelExp); }

void GameManager::SetValueJson(const foundation::HotelJson& hotelJson) {
    // SetValue doesn't carry these two. They are set before it because the held amounts are added
    // on top of them at its end.
    totalCollectedMoney = hotelJson.totalCashAmount;
    collectedGem = hotelJson.gemAmount;

    const ExpSO& levels = ExpSO::Load();
    const std::optional<int> earned = levels.LevelFor(hotelJson.expAmount);
    isMaxLevel = !earned;
    // No earned level means the maximum. The saved level then counts, but at least the one below
    // the top: with a top level of 50, a saved 12 becomes 49 and a saved 50 stays.
    const int level = earned.value_or(std::max(hotelJson.level, levels.TopLevel() - 1));
    if (earned && level != hotelJson.level) Writer().SaveLevelHotel(hotelJson.id, level);
    SetValue(hotelJson.cashAmount, level, hotelJson.expAmount);
    // After SetValue, so that the seed has the clamped level and includes the cash that was held.
    DataManager::Instance()->Seed(collectedMoney, collectedExp, levelExp);
    AnnounceUnclaimedLevels(hotelJson);
}

// Needs the level that SetValue has set: before that levelExp is still 1, and every entry would be
// dropped from the record.
void GameManager::AnnounceUnclaimedLevels(const foundation::HotelJson& hotelJson) {
    if (hotelJson.unclaimedLevels.empty()) return;
    // Works on a copy, so that the result can be compared with the record. At level 6, a saved 5,
    // 3, 3, 9 is sorted, loses the second 3 and then the 9, and leaves 3, 5.
    std::vector<int> levels = hotelJson.unclaimedLevels;
    std::ranges::sort(levels);
    const auto [repeated, end] = std::ranges::unique(levels);
    levels.erase(repeated, end);
    // Only a level that was reached has a panel; anything else in a damaged record is dropped.
    std::erase_if(levels, [this](int level) { return level <= 1 || level > levelExp; });
    // The comparison also notices a mere change of order. A list that is already in order causes
    // no write.
    if (levels != hotelJson.unclaimedLevels) {
        Writer().userJson.hotelList.at(hotelJson.id).unclaimedLevels = levels;
        Writer().SaveGameEs();
    }
    for (const int level : levels) Start(LevelUpActive(level, false));
}

void GameManager::SetValue(int cash, int level, int exp) {
    collectedMoney = cash;
    // The level picks rows in the ExpSO table from here on, so it is kept within the table.
    levelExp = std::clamp(level, 1, ExpSO::Load().TopLevel());
    collectedExp = exp;
    isSet = true;

    // By the level that the experience has earned rather than the one saved: a save that lags behind its experience
    // would otherwise never bring what the levels in between open, since the level only rises from here.
    SetSofaMesh(levelExp);
    // A restored level may lie well past a threshold, so these tests use >=. AddLevelExp meets
    // each level on its way up and tests for equality.
    if (levelExp >= kStaffLevel) OfferFirstStaff();
    if (levelExp >= kRestaurantLevel) PutOnMap(foundation::MapPlace::Restaurant);
    ShowBalances();

    // isSet is already true, so this call books the amount instead of holding it again. The
    // exchange empties the store, so a second SetValue doesn't add it twice.
    if (const int held = std::exchange(heldMoney, 0)) AddMoney(held);
    if (const int held = std::exchange(heldGem, 0)) AddGem(held);
}

void GameManager::ShowBalances() const {
    const auto display = CanvasUiManager::Instance();
    if (!display) return;
    display->SetMoneyText(collectedMoney);
    display->SetGemText(collectedGem);
    display->SetGachaAmount(gachaAmount);
    display->SetAmountCarrot(coinUpgradeAbilityAmount);
}

void GameManager::AddMoney(int amount) {
    // Saving now would write over the balance that is yet to be read.
    if (!isSet) {
        heldMoney += amount;
        return;
    }
    const SaveBatch batch(Writer());
    foundation::ChangeBalance(collectedMoney, amount);
    foundation::ChangeBalance(totalCollectedMoney, amount);
    Writer().SaveCash(HotelId(), collectedMoney);
    Writer().SaveTotalCash(HotelId(), totalCollectedMoney);
    DataManager::Instance()->AddCash(amount);
    bus::Send(keys::NameDailyTask, keys::task::kCollectMoney, amount);
    ShowBalances();
}

// Leaves totalCollectedMoney alone, so the total counts what came in, not what is left.
void GameManager::LessMoney(int amount) {
    foundation::ChangeBalance(collectedMoney, -amount);
    Writer().SaveCash(HotelId(), collectedMoney);
    DataManager::Instance()->DeductCash(amount);
    ShowBalances();
}

void GameManager::AddGem(int amount) {
    if (!isSet) {
        heldGem += amount;
        return;
    }
    foundation::ChangeBalance(collectedGem, amount);
    Writer().SaveGem(HotelId(), collectedGem);
    ShowBalances();
}

// A spending is a negative gain and is held like one: 10 gained and 4 spent before the restore
// leave heldGem at 6.
void GameManager::LessGem(int amount) {
    // Before the restore too: a spending that is lost would be a gift.
    AddGem(-amount);
    DataManager::Instance()->SaveData();
}

void GameManager::AddCoinUpgradeAbility(int amount) {
    foundation::ChangeBalance(coinUpgradeAbilityAmount, amount);
    Writer().SaveCoinUpgradeAbility(coinUpgradeAbilityAmount);
    bus::Send(keys::SetValueAbility, Writer().userJson.levelAbility, coinUpgradeAbilityAmount);
    ShowBalances();
}

void GameManager::SetCoinUpgradeAbility(int coins) {
    coinUpgradeAbilityAmount = coins;
    ShowBalances();
}

void GameManager::SetAmountGachaCoin(int tickets) {
    gachaAmount = tickets;
    ShowBalances();
}

void GameManager::AddGachaTickets(int amount) {
    foundation::ChangeBalance(gachaAmount, amount);
    Writer().SaveGachaAmount(gachaAmount);
    ShowBalances();
}

void GameManager::AddExp(int exp) {
    if (exp <= 0) return;
    // Lives to the end of the method, so what a level-up writes in CheckExpNeedToUp falls into the
    // same batch as the experience.
    const SaveBatch batch(Writer());
    foundation::ChangeBalance(collectedExp, exp);
    // Strictly more, so 24 points don't ask and 25 do. The preference is set right after the
    // request, so later gains don't ask again.
    if (collectedExp > kExpBeforeReview && Prefs::GetInt("ReviewAppComplete") == 0) {
        foundation::ReviewClient::Instance()->RequestReview();
        Prefs::SaveInt("ReviewAppComplete", 1);
    }
    DataManager::Instance()->AddExp(exp);
    Writer().SaveExp(HotelId(), collectedExp);
    CheckExpNeedToUp();
    if (const auto display = CanvasUiManager::Instance()) display->SpawnStars(exp);
}

void GameManager::CheckExpNeedToUp() {
    // Thresholds are compared with the running total, which a level-up doesn't reduce. With
    // thresholds of 10 and 20, a jump to 25 points at level 1 gives level 2, and the next gain
    // gives level 3.
    if (collectedExp < CurrentExpProfile().expNeedToUp) return;
    // Has to come before AddLevelExp, which would step past the last row of the table.
    if (levelExp == ExpSO::Load().TopLevel()) {
        isMaxLevel = true;
        return;
    }
    AddLevelExp();
    // This is already the row of the new level. Without a carpetSprite it gets no panel and isn't
    // listed as unclaimed.
    if (!CurrentExpProfile().carpetSprite) return;
    // With the level: a game that ends before the panel is claimed shows it again at the next start.
    Writer().userJson.hotelList.at(HotelId()).unclaimedLevels.push_back(levelExp);
    Writer().SaveGameEs();
    Start(LevelUpActive(levelExp, true));
}

// The step shared by earned and cheated levels. It doesn't check the top level itself, so its
// callers must do that first.
void GameManager::AddLevelExp() {
    ++levelExp;
    SetSofaMesh(levelExp);
    if (levelExp == kStaffLevel) OfferFirstStaff();
    if (levelExp == kRestaurantLevel) PutOnMap(foundation::MapPlace::Restaurant);
    if (const auto display = CanvasUiManager::Instance()) {
        if (levelExp == kStaffLevel) display->OpenIconLeaderBoard();
        if (levelExp == kCompassLevel) display->OpenSpinIcon();
        if (levelExp == kDailyTaskLevel) display->OpenDailyTask();
    }
    // Sent once levelExp has risen, so that the zones' pads, which listen for it, test against the
    // new level.
    bus::Send(keys::CheckEnoughToExpand);
    DataManager::Instance()->AddLevel(levelExp);
    Writer().SaveLevelHotel(HotelId(), levelExp);
}

// The level is the one just reached, not the one held after the wait: two rises close together then announce, pay and
// introduce each level once, instead of the second level twice.
Routine GameManager::LevelUpActive(int level, bool isNew) {
    co_await engine::RealSeconds(kLevelUpDelay);
    if (const auto panels = UIManager::Current()) panels->SetValueUILevelUp(level);
    // Levels up to and including 30 are reported twice, as a general event and under a name of
    // their own, such as up_level_7.
    if (isNew && level <= kLastReportedLevel) {
        online::LogEvent("level_up", {{"level", level}});
        online::LogEvent(fmt::format("up_level_{}", level));
    }
}

// A row with a cashRW of 50 and `times` of 2 pays 100. With `times` of 0 nothing is paid, but the
// level still leaves the unclaimed list.
void GameManager::PayLevelRewards(int level, int times) {
    const SaveBatch batch(Writer());
    const ExpProfile& row = ExpSO::Load().Row(level);
    AddMoney(times * row.cashRW);
    AddGem(times * row.gemRW);
    AddCoinUpgradeAbility(times * row.coinUpgradeAbilityRW);
    std::erase(Writer().userJson.hotelList.at(HotelId()).unclaimedLevels, level);
    Writer().SaveGameEs();
}

// collectedExp stays as it is, so the level runs ahead of it. SetValueJson goes by the experience
// and takes the level back wherever LevelFor finds one.
void GameManager::CheatExp() {
    if (levelExp == ExpSO::Load().TopLevel()) return;
    AddLevelExp();
    // AddLevelExp changes the sofas but doesn't ask for the floor, carpet and walls.
    SetCheckChangeMaterial(true);
}

void GameManager::SetPlayerName(std::string name) {
    userName = std::move(name);
    if (userNameTxt) userNameTxt->Set(userName);
}

}  // namespace hotel
