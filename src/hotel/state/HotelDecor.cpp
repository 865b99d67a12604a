/*
 * Turns the hotel's level into surfaces for floor, carpet and walls and a model for the sofas.
 */
#include "hotel/state/HotelDecor.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/render/ModelRenderer.h"
#include "hotel/tables/ExpSO.h"

namespace hotel {

void HotelDecor::ChangeMaterial(int level) {
    // Level 7 gives 6; level 1 would give 0 and is raised to 1.
    const int lastRedone = std::max(level - level % 2, 1);
    const std::optional<int> decor = ExpSO::Load().Row(lastRedone).decor;
    if (!decor || looks.empty()) return;

    const Look& look = looks[*decor % looks.size()];
    floorMaterial.Set(look.floor);
    carpetMaterial.Set(look.carpet);
    wallMaterial.Set(look.wall);
}

void SofaManager::SetSofaMesh(int level) {
    // Levels 12 and 13 give 1, 18 and 19 give 4, and 20 starts again at 0.
    const int id = level % 10 / 2;
    engine::log::Info("{}", id);
    if (id >= std::ssize(sofaData)) return;
    for (const auto& sofa : sofas) sofa->model = sofaData[id];
}

}  // namespace hotel
