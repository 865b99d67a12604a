/*
 * Keeps the pool's balances in memory, announces changes on the bus, and writes them together with
 * the state of the Saved parts. Creation reads the balances and then restores the parts; the first
 * frame sends the values out. Cash, stars and level go to the preferences, gems to the shared
 * record through LoadData, which must have loaded before this object is created.
 */
#include "pool/state/GameManager.h"

#include <algorithm>

#include "engine/platform/Application.h"
#include "engine/scene/Find.h"
#include "engine/storage/Prefs.h"
#include "engine/timing/Time.h"
#include "foundation/ui/ShortAmount.h"
#include "online/Analytics.h"
#include "pool/Keys.h"
#include "pool/display/Stars.h"
#include "pool/state/Saved.h"
#include "pool/tables/AnnexTables.h"

namespace pool {
namespace {

using engine::Prefs;

constexpr char kLevelIndex[] = "LevelIndex";
constexpr char kCollectedStar[] = "CollectedStar";
constexpr char kMaxStar[] = "MaxStar";
constexpr char kCollectedMoney[] = "MoneyPool";
constexpr char kHasVisited[] = "isFirstTimePool";

}  // namespace

void LoadData::SaveGemAmount(int amount) {
    // Without a record there is no front() to write to, and a save that moved no gems leaves the
    // shared file alone.
    if (userJson.hotelList.empty() || amount == GemAmount()) return;
    reportsSuccess = true;
    userJson.hotelList.front().gemAmount = amount;
    SaveGameUserHotel();
}

void GameManager::OnCreateInstance() {
    engine::Application::SetTargetFrameRate(60);
    engine::Time::SetScale(speedGame);

    // Not at the first frame: a save before that would store zeros.
    level = std::max(Prefs::GetInt(kLevelIndex), 0);
    collectedStar = Prefs::GetInt(kCollectedStar);
    maxStar = Prefs::GetInt(kMaxStar);
    collectedMoney = Prefs::GetInt(kCollectedMoney);
    collectedGem = LoadData::Instance()->GemAmount();

    // Parts on inactive objects must be found too, or their state would be neither restored nor
    // saved.
    parts = engine::FindAll<Saved>(engine::Search::IncludeInactive);
    for (const auto& part : parts) part->Restore();
}

void GameManager::OnFirstFrame() {
    online::LogEvent(Prefs::GetInt(kHasVisited) == 0 ? "join_pool" : "return_pool");
    Prefs::SaveInt(kHasVisited, 1);

    UpdateMoney();
    UpdateGem();
    bus::Send(keys::LevelText, level);
    // Before the first star there is no target yet: that star brings the first level, and the bar says so.
    bus::Send(keys::UpdateStar, collectedStar, maxStar > 0 ? maxStar : collectedStar + 1);
}

void GameManager::OnPause(bool paused) {
    if (paused) SaveData();
}

void GameManager::SaveData() const {
    for (const auto& part : parts) {
        if (part) part->SaveData();
    }
    Prefs::SetInt(kLevelIndex, level);
    Prefs::SetInt(kCollectedStar, collectedStar);
    Prefs::SetInt(kMaxStar, maxStar);
    Prefs::SetInt(kCollectedMoney, collectedMoney);
    // Comes after the parts and the balances have set their keys, so that cash and what it bought
    // are written together.
    Prefs::Save();
    LoadData::Instance()->SaveGemAmount(collectedGem);
}

void GameManager::CollectMoney(int amount) {
    ChangeMoney(amount);
    SaveData();
}

void GameManager::ReduceMoney(int amount) {
    // With 30 in hand, a price of 30 leaves 0, while a price of 31 changes nothing and sends
    // nothing.
    if (collectedMoney >= amount) ChangeMoney(-amount);
}

void GameManager::ChangeMoney(int amount) {
    foundation::ChangeBalance(collectedMoney, amount);
    UpdateMoney();
}

void GameManager::AddGem(int amount) {
    foundation::ChangeBalance(collectedGem, amount);
    UpdateGem();
    SaveData();
}

void GameManager::AddStar(int amount) {
    collectedStar += amount;
    if (const auto effect = CollectStarEffect::Instance()) effect->CollectStars(amount);
    // Comes before the message, so that the bar gets the new level's target, not the one just
    // reached.
    CheckUpLevel();
    bus::Send(keys::UpdateStar, collectedStar, maxStar);
    SaveData();
}

void GameManager::CheckUpLevel() {
    if (collectedStar < maxStar) return;
    if (++level > AnnexTables::kTopLevel) return;
    // The target is a running total. From zero, with 5 in the first row, the first star brings
    // level 1 and a target of 5; the fifth brings level 2 and adds the second row to that 5.
    maxStar += AnnexTables::Load().levelData.at(level - 1).levelStar;
    bus::Send(keys::LevelText, level);
    bus::Send(keys::UnlockZone, level);
}

void GameManager::UpdateMoney() const {
    bus::Send(keys::SetMoneyText, foundation::ShortAmount(collectedMoney, foundation::AmountStyle::TenthsLowerK));
    bus::Send(keys::UpdateMoney, collectedMoney);
}

void GameManager::UpdateGem() const {
    bus::Send(keys::SetGemText, foundation::ShortAmount(collectedGem, foundation::AmountStyle::TenthsLowerK));
    bus::Send(keys::UpdateGem, collectedGem);
}

}  // namespace pool
