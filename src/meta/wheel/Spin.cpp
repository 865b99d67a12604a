/*
 * Turns the wheel and pays out its prize. The prize is drawn before the wheel moves, and the
 * animation merely ends at the matching angle. While `prize` holds a value the wheel counts as
 * rotating; granting empties it, which permits the next spin.
 */
#include "meta/wheel/Spin.h"

#include <fmt/format.h>
#include <utility>

#include "engine/timing/Random.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/audio/AudioTypeHash.h"
#include "hotel/state/GameManager.h"
#include "meta/Reward.h"

namespace meta {
namespace {

using hotel::ItemCode;

// Puts the amount in the field of its own kind and zero in the others: 5 gems give {0, 5, 0}.
Reward RewardOf(const hotel::ItemDropRate& item) {
    const auto amountIf = [&](ItemCode code) { return item.itemCode == code ? item.amount : 0; };
    return {amountIf(ItemCode::Cash), amountIf(ItemCode::Gem), amountIf(ItemCode::Carrot)};
}

}  // namespace

void Spin::OnEnable() {
    objReward->SetActive(false);
    SetItems();
}

void Spin::SetItems() {
    items = hotel::GameManager::Instance()->CurrentExpProfile().itemDropRates;
    for (size_t i = 0; i < items.size(); ++i) {
        segments.at(i).image->sprite = icons.at(static_cast<size_t>(items[i].itemCode));
        segments.at(i).text->Set(items[i].amount);
    }
}

void Spin::RotateNow() {
    if (IsRotating()) return;
    // The last segment is never won, so the level table keeps its smallest prize there.
    const int stop = engine::Random::Range(1, kNumberOfGift);
    // The wheel rests one segment past the prize, so stop 3 wins item 2. This is a copy, so
    // filling `items` again doesn't change a prize already drawn.
    prize = items.at(stop - 1);
    objReward->SetActive(false);
    foundation::PlaySfx(foundation::AudioTypeHash::Spin);

    // Starts where the last spin ended, so the wheel doesn't jump. Were a segment 45 degrees, stop
    // 3 after 5 turns would end at 1800 + 135 = 1935, and 135 would be kept for the next start.
    const float from = std::exchange(restAngle, kAngleOfOneGift * static_cast<float>(stop));
    const float to = 360.0f * static_cast<float>(numberCircleRotate) + restAngle;
    Play(engine::tween::Value(from, to, timeRotate, [this](float angle) { Turn(angle); })
             .WithEase(engine::Ease::OutCubic)
             .OnComplete([this] { Grant(); }));
}

void Spin::Turn(float angle) {
    Self().SetLocalEuler({0, 0, angle});
    // Rounding moves the change to halfway between two segments.
    const int segment = static_cast<int>(std::lround(angle / kAngleOfOneGift));
    if (std::exchange(segmentPassing, segment) == segment) return;
    // An earlier swing may still be running and would fight the new one over the angle.
    engine::tween::Kill(*pointer);
    pointer->SetLocalEuler({0, 0, -24});
    Play(engine::tween::LocalRotate(pointer, {}, 0.25f).WithEase(engine::Ease::OutBack));
}

void Spin::Grant() {
    // Emptied before paying, so a second call, such as on quitting after the spin has ended,
    // grants nothing.
    const auto won = std::exchange(prize, std::nullopt);
    if (!won) return;
    Present(RewardOf(*won));
    reward.image->sprite = icons.at(static_cast<size_t>(won->itemCode));
    reward.text->Set(fmt::format("+{}", won->amount));
    objReward->SetActive(true);
}

}  // namespace meta
