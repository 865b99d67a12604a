#pragma once

#include <string>
#include <vector>

#include "engine/storage/Fields.h"

namespace meta {

enum class ConditionLockSkin { NoCondition, Cash, Gem, Ads };
ENGINE_ENUM_NAMES(ConditionLockSkin, NoCondition, Cash, Gem, Ads)

/// One way to unlock a skin: so many gems, or so many ads.
struct ConditionSkin {
    ConditionLockSkin conditionLockSkin = ConditionLockSkin::NoCondition;
    int amountCondition = 0;
    ENGINE_FIELDS(conditionLockSkin, amountCondition)

    void Check(engine::FieldVisitor& check) const;
};

/// A skin's entry in the catalogue.
struct SkinProfile {
    /// The skin that stands for the chosen character in its own outfit.
    static constexpr int kOwnClothes = 0;
    /// The shop has room for this many unlock buttons.
    static constexpr int kMostConditions = 2;

    int id = 0;
    std::string name;
    /// Meeting any one of them unlocks it. A skin without any is won in the gacha.
    std::vector<ConditionSkin> conditionSkins;
    /// What the wearer's speed is multiplied by, for each level from 0.
    std::vector<float> levelSpeed;
    ENGINE_FIELDS(id, name, conditionSkins, levelSpeed)

    void Check(engine::FieldVisitor& check) const;

    int TopLevel() const { return static_cast<int>(levelSpeed.size()) - 1; }
    /// A level beyond either end counts as that end.
    float SpeedAt(int level) const;
};

/// Every skin, in the order of the ids.
struct SkinCatalogue {
    std::vector<SkinProfile> skinProfiles;
    ENGINE_FIELDS(skinProfiles)

    void Check(engine::FieldVisitor& check) const;

    /// "meta/skins.json".
    static const std::vector<SkinProfile>& Load();
    static int Count() { return static_cast<int>(Load().size()); }
    static bool Has(int id) { return id >= 0 && id < Count(); }
};

}  // namespace meta
