#pragma once

#include "engine/render/Material.h"
#include "engine/render/Model.h"
#include "foundation/core/Singleton.h"
#include "hotel/Forward.h"

namespace hotel {

/// The floor, carpet and walls, which are redone at level 1 and at every even level. Optional.
class HotelDecor : public foundation::MoskSingleton<HotelDecor> {
public:
    struct Look {
        engine::Surface floor;
        engine::Surface carpet;
        engine::Surface wall;
    };

    /// The materials with which the scene has painted them.
    engine::Material floorMaterial;
    engine::Material carpetMaterial;
    engine::Material wallMaterial;
    /// Level 1 has look 0, level 2 look 1, level 4 look 2 and so on, round and round.
    std::vector<Look> looks;

    void ChangeMaterial(int level);
};

/// The lobby's sofas, which are replaced at every second level. Optional.
class SofaManager : public foundation::QuietSingleton<SofaManager> {
public:
    Refs<engine::ModelRenderer> sofas;
    /// Five.
    std::vector<engine::Model> sofaData;

    void SetSofaMesh(int level);
};

}  // namespace hotel
