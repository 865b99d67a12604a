/*
 * Keeps the shared records between reading and writing: LoadJson fills them, Announce sends them
 * to the scene, and the setters change memory first and then stage the whole file.
 * SaveGameUserHotel holds the user record back while a batch is open, whereas gacha and quest
 * records are staged even then. OnEnable lets others ask for some of these saves by key. LoadJson
 * has to come first, because a file neither read nor created takes no writes.
 */
#include "foundation/save/SharedSave.h"

#include <algorithm>
#include <climits>

#include "engine/timing/Clock.h"
#include "foundation/core/Keys.h"

namespace foundation {
namespace {

// Gives the first match or null. The pointer lasts only until the vector grows or shrinks, so use
// it at once.
template <class Record>
Record* FirstWithId(std::vector<Record>& records, int id) {
    const auto found = std::ranges::find(records, id, &Record::id);
    return found == records.end() ? nullptr : &*found;
}

void CountOneMore(int& count) {
    // Stops at the largest int, since going past it is undefined for a signed type.
    if (count < INT_MAX) ++count;
}

DayTimeValue ToDayTimeValue(const engine::DateTime& time) {
    return {time.year, time.month, time.day, time.hour, time.minute, time.second};
}

}  // namespace

void SharedSave::OnEnable() {
    bus::ListenWhileEnabled(keys::SaveDateTimeLogin, this, &SharedSave::SaveDateTimeLogin);
    // The record sent along is ignored and the shared one is saved, so a sender must have made its
    // changes there.
    bus::ListenWhileEnabled(keys::SaveDateTime, this, [this](const DailyQuestManagerJson&) { SaveDateTime(); });
    bus::ListenWhileEnabled(keys::SaveGachaJson, this, &SharedSave::SaveGachaES);
    bus::ListenWhileEnabled(keys::SaveGachaInsurance, this, &SharedSave::SaveGachaInsurance);
    bus::ListenWhileEnabled(keys::SaveResetGachaInsurance, this, &SharedSave::SaveResetGachaInsurance);
    bus::ListenWhileEnabled(keys::SaveLevelAbility, this, &SharedSave::SaveLevelAbility);
}

void SharedSave::LoadJson(const std::function<UserJson()>& firstUser) {
    // Without `firstUser` a failed load leaves the file shut, and later user saves in this mode
    // write nothing.
    if (!userFile.Load(userJson) && firstUser) {
        userJson = firstUser();
        userFile.Create(userJson);
    }
    LoadDateTimeDailyTask();
    LoadDataGacha();
}

void SharedSave::LoadDateTimeDailyTask() {
    if (dailyQuestFile.Load(dailyQuestManagerJson)) return;
    // Quests first made on the 5th run out as the 6th begins.
    dailyQuestManagerJson = {.dateTimeLogin = {ToDayTimeValue(engine::Clock::Today().AddDays(1))}};
    dailyQuestFile.Create(dailyQuestManagerJson);
}

void SharedSave::LoadDataGacha() {
    if (gachaFile.Load(gachaJson)) return;
    gachaJson = {};
    gachaFile.Create(gachaJson);
}

void SharedSave::Announce() {
    AnnounceAbility();
    bus::Send(keys::SetManyGachaCoin, gachaJson.amountGachaCoin);
    bus::Send(keys::SetGachaJson, gachaJson);
    AnnounceSkins();
}

void SharedSave::AnnounceSkins() {
    bus::Send(keys::SetListSkinWhenOpenGame, userJson.listSkins);
    bus::Send(keys::SetSkinWhenOpenGame, userJson.idSkin);
}

void SharedSave::AnnounceAbility() {
    bus::Send(keys::SetValueAbility, userJson.levelAbility, userJson.coinUpgradeAbility);
}

// Without a hotel there is nowhere to keep gems: this gives 0, and SaveGemAmount changes nothing.
int SharedSave::GemAmount() const { return userJson.hotelList.empty() ? 0 : userJson.hotelList[0].gemAmount; }

void SharedSave::SaveGemAmount(int gemAmount) {
    if (userJson.hotelList.empty()) return;
    userJson.hotelList[0].gemAmount = gemAmount;
    userFile.Save(userJson);
}

void SharedSave::SaveLevelAbility(int level) {
    userJson.levelAbility = level;
    SaveGameUserHotel();
}

void SharedSave::SaveCoinUpgradeAbility(int amount) {
    userJson.coinUpgradeAbility = amount;
    SaveGameUserHotel();
}

void SharedSave::SaveSkin(int idSkin) {
    userJson.idSkin = idSkin;
    SaveGameUserHotel();
}

void SharedSave::SaveUnlockSkin(int idSkin) {
    // Here `idSkin` is a position, and a bad one throws before anything changes. SaveAmountSkin
    // and SaveLevelSkin search by id instead and skip an unknown one.
    SkinJson& skin = userJson.listSkins.at(idSkin);
    // The first copy only unlocks: three calls on a locked skin whose count is 0 leave it unlocked
    // with a count of 2.
    if (skin.isUnlock != 0) {
        CountOneMore(skin.amountSkin);
    } else {
        skin.isUnlock = 1;
    }
    SaveGameUserHotel();
}

void SharedSave::SaveAmountSkin(int idSkin, int amount) {
    if (SkinJson* skin = FirstWithId(userJson.listSkins, idSkin)) skin->amountSkin = amount;
    SaveGameUserHotel();
}

void SharedSave::SaveLevelSkin(int idSkin, int level) {
    if (SkinJson* skin = FirstWithId(userJson.listSkins, idSkin)) skin->level = level;
    SaveGameUserHotel();
}

void SharedSave::SaveAmountDoneSkin(int idSkin, int amount) {
    userJson.listSkins.at(idSkin).amountDone = amount;
    SaveGameUserHotel();
}

void SharedSave::SetTime() {
    const engine::DateTime now = engine::Clock::Now();
    userJson.daySpinWheel = {now.year, now.month, now.day, now.hour, now.minute, now.second};
    SaveGameUserHotel();
}

void SharedSave::SaveGachaAmount(int tickets) {
    gachaJson.amountGachaCoin = tickets;
    SaveGachaES();
}

void SharedSave::SaveGachaInsurance(int idBox) {
    // A box without a profile in the list isn't counted, and none is added for it.
    if (GachaProfileJson* box = FirstWithId(gachaJson.listGachaProfileJsons, idBox)) CountOneMore(box->amountInsurance);
    SaveGachaES();
}

void SharedSave::SaveResetGachaInsurance(int idBox) {
    if (GachaProfileJson* box = FirstWithId(gachaJson.listGachaProfileJsons, idBox)) box->amountInsurance = 0;
    SaveGachaES();
}

void SharedSave::SaveDateTimeLogin(const engine::DateTime& nextReset) {
    dailyQuestManagerJson.dateTimeLogin = {ToDayTimeValue(nextReset)};
    SaveDateTime();
}

SharedSave::Batch::~Batch() {
    // The count must drop first, or SaveGameUserHotel would still see this batch as open and put
    // the write off again. When an inner batch ends, the count goes from 2 to 1 and the write
    // stays due for the outer one.
    --writer.openBatches;
    if (writer.isUserWriteDue) writer.SaveGameUserHotel();
}

void SharedSave::SaveGameUserHotel() {
    // Sets and clears the flag in one step: with one batch open it becomes true and nothing is
    // written; with none it becomes false and the write goes ahead.
    isUserWriteDue = openBatches > 0;
    if (!isUserWriteDue) Write(userFile, userJson);
}

void SharedSave::SaveGachaES() { Write(gachaFile, gachaJson); }
void SharedSave::SaveDateTime() { Write(dailyQuestFile, dailyQuestManagerJson); }

void SharedSave::Write(const RecordFile& file, engine::RecordView record) const {
    // Both branches stage the same record; they differ only in the log line.
    if (reportsSuccess) {
        file.SaveAndReport(record);
    } else {
        file.Save(record);
    }
}

}  // namespace foundation
