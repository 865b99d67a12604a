#pragma once

#include <vector>

#include "engine/storage/Fields.h"

namespace foundation {

struct GachaProfileJson {
    int id = 0;               ///< The gacha box.
    int amountInsurance = 0;  ///< Draws since the box last gave its special skin.
    ENGINE_FIELDS(id, amountInsurance)
};

/// The root of "Gacha.json": the tickets held and each box's pity counter.
struct GachaJson {
    static constexpr const char* kFileName = "Gacha.json";

    int amountGachaCoin = 0;
    std::vector<GachaProfileJson> listGachaProfileJsons;
    ENGINE_FIELDS(amountGachaCoin, listGachaProfileJsons)
};

}  // namespace foundation
