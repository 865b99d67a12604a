#pragma once

#include "engine/storage/Fields.h"

namespace foundation {

/// The table of a toilet area, in the hotel or the restaurant.
struct ToiLetSO {
    int moneyToOpen = 0;
    /// How many visits a roll lasts.
    int peePerPaper = 0;
    /// A visit pays from the first up to but excluding the second.
    int minDropCash = 0;
    int maxDropCash = 0;
    ENGINE_FIELDS(moneyToOpen, peePerPaper, minDropCash, maxDropCash)

    void Check(engine::FieldVisitor& check) const {
        check.That(moneyToOpen > 0, "moneyToOpen", "must be above 0");
        check.That(peePerPaper > 0, "peePerPaper", "must be above 0");
        check.That(minDropCash >= 0 && minDropCash <= maxDropCash, "minDropCash", "must be from 0 to maxDropCash");
    }
};

}  // namespace foundation
