#pragma once

#include <string>
#include <vector>

#include "engine/storage/Fields.h"

namespace meta {

/// One prize of a machine.
struct ProbabilitySkin {
    int idSkin = 0;
    /// Its weight against the machine's other prizes.
    int probability = 1;
    bool isSpecial = false;
    ENGINE_FIELDS(idSkin, probability, isSpecial)

    void Check(engine::FieldVisitor& check) const;
};

/// A gacha machine: its prizes, its prices and its pity limit.
struct GachaSO {
    /// Keys the machine's record.
    int id = 0;
    std::string name;
    std::vector<ProbabilitySkin> listSkinToGacha;
    int gemTodraw = 0;
    /// The price in tickets.
    int gachaAmount = 0;
    /// A special prize comes within this many draws.
    int amountInsurance = 80;
    ENGINE_FIELDS(id, name, listSkinToGacha, gemTodraw, gachaAmount, amountInsurance)

    void Check(engine::FieldVisitor& check) const;

    /// The prize for a `roll` from 0 to 1. On the last draw before the limit it is the first special one, if any.
    const ProbabilitySkin& GetSkin(int amountToGetSpecialSkin, float roll) const;

    /// "meta/gacha.json".
    static const std::vector<GachaSO>& Load();
};

}  // namespace meta
