#pragma once

#include <cstdint>

#include "engine/storage/Fields.h"

namespace meta {

struct PiggyLevel {
    /// Of the picture.
    float scalePiggy = 1;
    /// The capacity.
    int amountCash = 0;
    ENGINE_FIELDS(scalePiggy, amountCash)
};

struct PiggyBankSO {
    /// The capacity before any upgrade.
    int cashDefault = 0;
    std::vector<PiggyLevel> levels;
    ENGINE_FIELDS(cashDefault, levels)

    /// "meta/piggy-bank.json".
    static const PiggyBankSO& Load();
    void Check(engine::FieldVisitor& check) const;
};

/// Fills with cash in real time, also while the game is closed. All that is kept is its level and the moment at which
/// it will be full; the cash follows from those and the clock.
class PiggyBank {
public:
    static constexpr int kManySecondToEarnPerCash = 5;

    /// Reads the preferences.
    PiggyBank();

    /// False until it has first been emptied.
    bool HasSavedDateTime() const { return fullTime.has_value(); }
    int GetCurrentCash() const;
    PiggyLevel Current() const;
    /// Nothing at the last level.
    std::optional<PiggyLevel> Next() const;

    /// Empties it, and returns what it held.
    int Empty();
    /// Keeps the cash, and fills on toward the next level's capacity.
    void Upgrade();

private:
    void SaveDateTime(int64_t time);

    int level = 0;
    /// In seconds since 1970 UTC.
    std::optional<int64_t> fullTime;
};

}  // namespace meta
