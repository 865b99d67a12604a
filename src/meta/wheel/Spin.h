#pragma once

#include "engine/ui/Sprite.h"
#include "hotel/tables/ExpSO.h"
#include "meta/Vocabulary.h"

namespace meta {

/// The turning part of the lucky wheel, with the prizes of the hotel's level. Segment i lies i segments clockwise of
/// the wheel's zero, and the prize comes to rest one segment anticlockwise of its parent's: the pointer stands there.
class Spin : public Component {
public:
    static constexpr int kNumberOfGift = hotel::ExpProfile::kWheelSegments;
    static constexpr float kAngleOfOneGift = 360.0f / kNumberOfGift;

    /// A prize's picture and amount.
    struct Sign {
        Ref<engine::Image> image;
        Ref<engine::Text> text;
    };

    std::vector<Sign> segments;
    /// Shown with `reward` filled in when a spin has ended.
    Ref<Object> objReward;
    Sign reward;
    /// Flicked by every segment that passes.
    Ref<Object> pointer;
    /// By ItemCode.
    std::vector<engine::Sprite> icons;
    float timeRotate = 4;
    int numberCircleRotate = 5;

    bool IsRotating() const { return prize.has_value(); }
    /// Nothing while it is turning already.
    void RotateNow();

private:
    void OnEnable() override;
    /// A spin that has been paid for is not lost with the window.
    void OnQuit() override { Grant(); }
    /// The prizes of the hotel's level, on their segments.
    void SetItems();
    void Turn(float angle);
    void Grant();

    std::vector<hotel::ItemDropRate> items;
    float restAngle = 0;
    int segmentPassing = 0;
    /// Drawn when the spin starts.
    std::optional<hotel::ItemDropRate> prize;
};

}  // namespace meta
