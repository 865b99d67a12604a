/*
 * Keeps the experience display in step with the game state and flies the star effects. The bar and
 * texts are redrawn when level or points differ from those last shown. A star starts from the
 * display's centre whenever it is enabled, and deactivates itself at the target.
 */
#include "hotel/display/ExpUI.h"

#include <fmt/core.h>

#include "engine/timing/Random.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "hotel/display/CanvasUiManager.h"
#include "hotel/state/GameManager.h"
#include "hotel/tables/ExpSO.h"

namespace hotel {
namespace {

// The bar covers the last 10 points before the threshold: at 24 of 30 it is 0.4 full, and at 20 or
// fewer it is empty.
constexpr float kBarPoints = 10.0f;
/// In canvas units.
constexpr float kDrift = 300.0f;

}  // namespace

void ExpUI::OnUpdate() {
    const GameManager& game = *GameManager::Instance();
    if (expLevel == game.levelExp && expAmount == game.collectedExp) return;
    expLevel = game.levelExp;
    expAmount = game.collectedExp;
    SetTextExp(game);
}

void ExpUI::SetTextExp(const GameManager& game) {
    const int threshold = game.CurrentExpProfile().expNeedToUp;
    imageExp->fillAmount = engine::Clamp01(1 - static_cast<float>(threshold - expAmount) / kBarPoints);
    textAmountExp->Set(game.isMaxLevel ? "Professional" : fmt::format("{}/{}", expAmount, threshold));
    textLevel->Set(expLevel);
}

void StarFx::OnEnable() {
    namespace tween = engine::tween;
    const CanvasUiManager& display = *CanvasUiManager::Instance();
    // Tweens left from an earlier flight would go on moving the star after its pose is reset.
    KillTweens();
    Self().SetParent(display.objCenter.Get(), engine::Keep::LocalPose);
    Self().SetLocalPosition({});
    Self().SetLocalScale(1);

    const Vec3 drift = engine::Euler(0, 0, engine::Random::Range(0.0f, 360.0f)) * engine::kRight * kDrift;
    Play(tween::LocalMove(Self(), drift, 1)
             .Then(tween::Move(Self(), display.expCanvasTarget->Position(), duration).WithEase(engine::Ease::Linear))
             .With(tween::Scale(Self(), 0.3f, duration).WithEase(engine::Ease::InQuad))
             .OnComplete([this] { Self().SetActive(false); }));
}

}  // namespace hotel
