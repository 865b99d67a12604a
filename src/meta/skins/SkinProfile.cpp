/*
 * Checks the skin catalogue's data and looks up speeds in it.
 */
#include "meta/skins/SkinProfile.h"

#include <algorithm>

#include "engine/storage/DataTable.h"

namespace meta {

void ConditionSkin::Check(engine::FieldVisitor& check) const {
    check.That(amountCondition > 0, "amountCondition", "must be above 0");
}

void SkinProfile::Check(engine::FieldVisitor& check) const {
    check.That(std::ssize(conditionSkins) <= kMostConditions, "conditionSkins", "must hold two at most");
    // The test for empty comes first, as min() needs at least one element.
    check.That(!levelSpeed.empty() && std::ranges::min(levelSpeed) > 0, "levelSpeed", "must hold factors above 0");
}

// With speeds 1, 1.1 and 1.2, level 5 gives 1.2 and level -1 gives 1.
float SkinProfile::SpeedAt(int level) const { return levelSpeed[std::clamp(level, 0, TopLevel())]; }

void SkinCatalogue::Check(engine::FieldVisitor& check) const {
    check.That(!skinProfiles.empty(), "skinProfiles", "must not be empty");
    for (int id = 0; id < std::ssize(skinProfiles); ++id) {
        // Has() and the lookups use an id as a position.
        check.That(skinProfiles[id].id == id, "skinProfiles", "must have ids that count up from 0");
    }
}

const std::vector<SkinProfile>& SkinCatalogue::Load() {
    return engine::Table<SkinCatalogue>("meta/skins").skinProfiles;
}

}  // namespace meta
