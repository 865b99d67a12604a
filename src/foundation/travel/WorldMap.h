#pragma once

#include "engine/scene/Component.h"

namespace foundation {

/// The places that the hotel's progress puts on the world map. They stay there for good.
enum class MapPlace { Pool, Restaurant };

void PutOnMap(MapPlace place);
bool IsOnMap(MapPlace place);

/// The island's places. Each is named after its scene, which a press on its collider loads.
class ManagerMap : public engine::Component {
public:
    engine::Ref<engine::Object> pool;
    engine::Ref<engine::Object> restaurant;

private:
    void OnCreate() override;
    void OnUpdate() override;
};

}  // namespace foundation
