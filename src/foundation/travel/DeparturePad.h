#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace foundation {

/// Whether this is the player, with the finger lifted and no panel in the way.
bool IsRestingPlayer(const engine::Collider& other);

/// A pad that leaves for another scene once the player has rested on it for a while. Its object carries a trigger.
class DeparturePad : public engine::Component {
public:
    DeparturePad(std::string scene, float seconds) : scene(std::move(scene)), seconds(seconds) {}

    /// Moves from the first local position to the second while the player waits.
    engine::Ref<engine::Object> fillAmount;
    engine::Vec3 point1;
    engine::Vec3 point2;

protected:
    bool isUnlocked = true;

private:
    void OnTriggerStay(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    /// Leaves, once the player has waited long enough.
    void ActionToDo();

    std::string scene;
    float seconds;
    engine::TweenHandle moving;
    bool isFilling = false;
};

/// The pad that leads to the world map, for as long as `objectCondition` is active.
class LoadPoolPoint : public DeparturePad {
public:
    LoadPoolPoint() : DeparturePad("MyAssets/Scene/Island", 2) {}

    engine::Ref<engine::Object> objectCondition;
    /// Its two looks.
    engine::Ref<engine::Object> locked;
    engine::Ref<engine::Object> opened;

private:
    void OnUpdate() override;
};

}  // namespace foundation
