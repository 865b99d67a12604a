#pragma once

#include "content/art/Modelling.h"
#include "engine/scene/Component.h"

/// The three kinds of drone. Each function furnishes an empty object that stands on a pad, with the drone above it.
namespace content::drones {

inline constexpr int kPlayerLooks = 4;

/// The hotel's own: white, smiling, each in the hat of one of the staff.
void Player(engine::Object& drone, int look);
void Enemy(engine::Object& drone);
/// It floats low, so that an enemy can pass over it.
void Blocker(engine::Object& drone);

// Whole and still, for pictures.
Model PlayerPortrait(int look);
Model EnemyPortrait();

/// Keeps a drone's body alive, wherever its parent is taken: it bobs, blinks and leans into its flight.
class Hover : public engine::Component {
public:
    engine::Ref<engine::Object> eyes;

    /// A happy hop with a full turn.
    void Twirl();

private:
    void OnCreate() override;
    void OnLateUpdate() override;

    Vec3 rest;
    Vec3 lastPlace;
    Vec3 lean;
    float clock = 0;
    /// From 0 to 1.
    float twirl = 0;
    engine::TweenHandle twirling;
};

}  // namespace content::drones
