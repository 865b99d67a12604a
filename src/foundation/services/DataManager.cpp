/*
 * Holds the player's totals in memory and copies them to the document store. The methods that
 * change a total alter `user` first and then call SaveData, which writes only while isConnected is
 * set; the change stays in memory either way. LoadData goes the other way, taking the totals from
 * the document or, if there is none, starting one from the preferences. Outcomes are reported
 * through ShowStatus.
 */
#include "foundation/services/DataManager.h"

#include <algorithm>
#include <climits>
#include <utility>

#include "engine/storage/Prefs.h"
#include "engine/ui/Text.h"
#include "online/Services.h"

namespace foundation {
namespace {

constexpr char kCollection[] = "UserData";
constexpr char kNotConnected[] = "Not connected";

// Added in 64 bits, because the int sum could overflow before the clamp: 2147483647 and 1 give
// 2147483647.
int CappedSum(int a, int b) { return static_cast<int>(std::clamp<int64_t>(int64_t{a} + b, INT_MIN, INT_MAX)); }

}  // namespace

void DataManager::OnFirstFrame() { online::LogEvent("post_score", {{"score", 42}}); }

void DataManager::Seed(int cash, int exp, int level) {
    user.cash = cash;
    user.exp = exp;
    user.level = level;
    SaveData();
}

void DataManager::AddCash(int amount) {
    user.cash = CappedSum(user.cash, amount);
    SaveData();
}

void DataManager::DeductCash(int amount) {
    user.cash = user.cash <= 0 ? 0 : user.cash - amount;
    SaveData();
}

void DataManager::AddExp(int amount) {
    user.exp = CappedSum(user.exp, amount);
    SaveData();
}

void DataManager::AddLevel(int level) {
    // Replaces the level, unlike AddCash and AddExp: passing 5 when the level is 4 stores 5, not
    // 9.
    user.level = level;
    SaveData();
}

void DataManager::SaveData() {
    if (!isConnected) return ShowStatus(kNotConnected);
    const auto written = [this](const online::Outcome& outcome) {
        ShowStatus(outcome.ok ? "Save Completed" : "Error Save");
    };
    online::Services::Get().documents->Set(kCollection, userId, user.CreateDictionary(), {this, written});
}

void DataManager::LoadData(std::map<std::string, cloud::Hotel> hotels, std::function<void(const cloud::User&)> loaded) {
    // `loaded` is not called here, nor after a failed read, so a caller must not depend on hearing
    // back.
    if (!isConnected) return ShowStatus(kNotConnected);
    const auto read = [this, hotels, loaded](const online::Snapshot& snapshot) {
        // An ok outcome without JSON means that there is no document yet, which is not a failure.
        // ReadTotals fills in `user` as part of this test, and leaves it alone if it returns
        // false.
        if (!snapshot.outcome.ok || (snapshot.json && !user.ReadTotals(*snapshot.json))) {
            return ShowStatus("aaaaaaaaaaaaaaaaa");
        }
        // Comes before `loaded`, so that the callback receives the totals taken from the
        // preferences.
        if (!snapshot.json) StartDocument(hotels);
        loaded(user);
        ShowStatus(snapshot.json ? std::to_string(user.cash) : "DonHaveData");
    };
    online::Services::Get().documents->Get(kCollection, userId, {this, read});
}

void DataManager::StartDocument(std::map<std::string, cloud::Hotel> hotels) {
    user = {.exp = engine::Prefs::GetInt("ExpAmount"),
            .level = engine::Prefs::GetInt("LevelExp", 1),
            .cash = engine::Prefs::GetInt("MoneyAmount"),
            .hotels = std::move(hotels)};
    SaveData();
}

void DataManager::ShowStatus(std::string value) {
    status = std::move(value);
    if (text) text->Set(status);
}

}  // namespace foundation
