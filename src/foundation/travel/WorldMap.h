#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace foundation {

/// The places that the hotel's progress puts on the world map. They stay there for good.
enum class MapPlace { Pool, Restaurant };

void PutOnMap(MapPlace place);
bool IsOnMap(MapPlace place);

/// The island's places. Each is named after its scene, which a tap on its collider loads. A finger that goes down on
/// a place and then drags or pinches is moving the map instead, and loads nothing.
class ManagerMap : public engine::Component {
public:
    engine::Ref<engine::Object> pool;
    engine::Ref<engine::Object> restaurant;

private:
    void OnCreate() override;
    void OnUpdate() override;

    /// The place that the latest press began on, while it may still become a tap.
    std::string pressedPlace;
    engine::Vec2 pressedAt;
};

}  // namespace foundation
