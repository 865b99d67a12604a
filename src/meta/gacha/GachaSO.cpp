/*
 * Validates the gacha machines' table and picks a prize by weight, or the special one when the
 * limit is reached. The checks uphold what the drawing code relies on: a list that isn't empty and
 * weights above 0.
 */
#include "meta/gacha/GachaSO.h"

#include <algorithm>

#include "engine/storage/DataTable.h"
#include "meta/skins/SkinProfile.h"

namespace meta {

void ProbabilitySkin::Check(engine::FieldVisitor& check) const {
    check.That(SkinCatalogue::Has(idSkin), "idSkin", "must name a skin");
    check.That(probability > 0, "probability", "must be above 0");
}

void GachaSO::Check(engine::FieldVisitor& check) const {
    check.That(!listSkinToGacha.empty(), "listSkinToGacha", "must not be empty");
    check.That(gemTodraw > 0, "gemTodraw", "must be above 0");
    check.That(gachaAmount > 0, "gachaAmount", "must be above 0");
    // The limit is a divisor in the machine's progress bar, and the limit less 1 is the upper
    // bound of a clamp, which must not fall below 0.
    check.That(amountInsurance > 0, "amountInsurance", "must be above 0");
}

const ProbabilitySkin& GachaSO::GetSkin(int amountToGetSpecialSkin, float roll) const {
    const auto special = std::ranges::find(listSkinToGacha, true, &ProbabilitySkin::isSpecial);
    if (amountToGetSpecialSkin <= 1 && special != listSkinToGacha.end()) return *special;

    double total = 0;
    for (const ProbabilitySkin& entry : listSkinToGacha) total += entry.probability;
    double sum = 0;
    for (const ProbabilitySkin& entry : listSkinToGacha) {
        sum += entry.probability;
        // With weights 1 and 3 the total is 4: a roll of 0.25 gives the first prize, 0.3 makes 1.2
        // and gives the second. Special prizes take part with their own weight.
        if (sum >= roll * total) return entry;
    }
    return listSkinToGacha.back();
}

const std::vector<GachaSO>& GachaSO::Load() { return engine::Table<std::vector<GachaSO>>("meta/gacha"); }

}  // namespace meta
