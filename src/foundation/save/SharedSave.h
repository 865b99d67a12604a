#pragma once

#include <functional>

#include "engine/scene/Component.h"
#include "foundation/core/Role.h"
#include "foundation/save/DailyQuestManagerJson.h"
#include "foundation/save/GachaJson.h"
#include "foundation/save/RecordFile.h"
#include "foundation/save/UserJson.h"

namespace engine {
struct DateTime;
}

namespace foundation {

/// The part of a mode's writer that is the same in every mode: it holds the three shared records and saves what the
/// player carries between modes. Each `Save...` changes a record and writes its whole file at once; a file that has
/// not been read is never written. A mode's writer is a `MoskSingleton<Writer, SharedSave>`, and panels reach the
/// running mode's as `SharedSave::Current()`.
class SharedSave : public engine::Component, public Role<SharedSave> {
public:
    /// Makes one change of several: while it lives the user record is not written, and at its end it is, once. So a
    /// payment and what it buys reach the file together or not at all. Batches may nest.
    class Batch {
    public:
        explicit Batch(SharedSave& writer) : writer(writer) { ++writer.openBatches; }
        ~Batch();
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;

    private:
        SharedSave& writer;
    };

    // Readers and panels use these in place, for as long as the scene lasts.
    UserJson userJson;
    DailyQuestManagerJson dailyQuestManagerJson;
    GachaJson gachaJson;

    /// For the mode's reader, at its creation: reads the three files and creates those that are missing. Only the hotel
    /// knows a new player's user record and passes `firstUser`; other modes then play on without saving one.
    void LoadJson(const std::function<UserJson()>& firstUser = {});
    /// For the mode's reader, at its first frame, when everyone listens: sends the abilities, tickets and skins.
    void Announce();

    /// The gems that all modes share.
    int GemAmount() const;
    void SaveGemAmount(int gemAmount);

    void SaveLevelAbility(int level);
    void SaveCoinUpgradeAbility(int amount);

    /// Sets the skin being worn.
    void SaveSkin(int idSkin);
    /// Unlocks the skin, or counts a duplicate when it already is unlocked.
    void SaveUnlockSkin(int idSkin);
    void SaveAmountSkin(int idSkin, int amount);
    void SaveLevelSkin(int idSkin, int level);
    void SaveAmountDoneSkin(int idSkin, int amount);

    /// Notes now as the lucky wheel's last spin paid by an ad.
    void SetTime();

    void SaveGachaAmount(int tickets);
    /// Raises the box's pity counter by one.
    void SaveGachaInsurance(int idBox);
    void SaveResetGachaInsurance(int idBox);

    /// Sets the moment of the next daily reset.
    void SaveDateTimeLogin(const engine::DateTime& nextReset);

    // These write a record as it is, after changes made in place.
    void SaveGameUserHotel();
    void SaveGachaES();
    void SaveDateTime();

protected:
    /// Listens for the gacha, daily-quest and ability keys.
    void OnEnable() override;
    virtual void AnnounceAbility();
    void AnnounceSkins();

    /// Whether a write that has worked is logged.
    bool reportsSuccess = false;

private:
    // Each reads its file, or creates it for a new player.
    void LoadDateTimeDailyTask();
    void LoadDataGacha();
    void Write(const RecordFile& file, engine::RecordView record) const;

    int openBatches = 0;
    bool isUserWriteDue = false;
    RecordFile userFile{UserJson::kFileName};
    RecordFile dailyQuestFile{DailyQuestManagerJson::kFileName};
    RecordFile gachaFile{GachaJson::kFileName};
};

}  // namespace foundation
