/*
 * Makes pipes leak after a random time and collects gems when one is mended. PipelineManager
 * passes the frame time to each pipe's Wear, which counts down and calls Dirty; the Indicator's
 * cleaned signal leads back to OnDirtChanged and the gems.
 */
#include "pool/cleaning/Pipes.h"

#include "engine/animation/Animator.h"
#include "engine/timing/Random.h"
#include "engine/timing/Time.h"
#include "pool/cash/Pile.h"
#include "pool/tables/PoolTables.h"
#include "pool/tutorial/TutorialPool.h"

namespace pool {
namespace {

float TimeToDirty() {
    const PoolTimings& timings = PoolTimings::Load();
    return engine::Random::Range(timings.timeToDirtyMin, timings.timeToDirtyMax);
}

}  // namespace

void PipelineController::OnFindReferences() {
    // The base call sets indicator, which the connection below needs.
    Soilable::OnFindReferences();
    gemManager = FindPart<GemManager>(*this);
    indicator->cleaned.Connect(*this, [this](bool) { gemManager->Collect(indicator->Position()); });
}

void PipelineController::OnCreate() {
    timer = TimeToDirty();
    OnDirtChanged();
}

void PipelineController::Wear(float seconds) {
    if (IsDirty()) return;
    timer -= seconds;
    if (timer > 0) return;
    // Drawn at the leak, but it runs down only once the pipe is clean again.
    timer = TimeToDirty();
    Dirty();
}

void PipelineController::OnDirtChanged() {
    SetShown(cleanFX, !IsDirty());
    SetShown(dirtyFx, IsDirty());
    if (!animator) return;
    // A trigger still pending from the previous state could otherwise fire later.
    animator->ResetTrigger(IsDirty() ? "clean" : "dirty");
    animator->SetTrigger(IsDirty() ? "dirty" : "clean");
}

void PipelineManager::OnCreate() { isWearing = !TutorialPool::IsPending(); }

void PipelineManager::OnUpdate() {
    if (!isWearing) return;
    for (const auto& pipe : listPipes) pipe->Wear(engine::Time::Delta());
}

}  // namespace pool
