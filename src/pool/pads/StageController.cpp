/*
 * Changes the music when the ad pad below it is rewarded, then hides that pad until a delay has
 * passed.
 */
#include "pool/pads/StageController.h"

#include "pool/pads/Pad.h"
#include "pool/state/AudioManagerPool.h"
#include "pool/tables/PoolTables.h"

namespace pool {

void StageController::OnFindReferences() {
    buyPointChangeMusic = FindPart<AdPad>(*this);
    buyPointChangeMusic->rewarded.Connect(this, &StageController::ChangeMusic);
}

void StageController::ChangeMusic() {
    AudioManagerPool::Instance()->ChangeBgMusic();
    buyPointChangeMusic->Self().SetActive(false);
    // The delay is started on this component, not on the pad that was just hidden.
    Invoke("ActiveBuyPoint", PoolTimings::Load().timeToActiveStage,
           [this] { buyPointChangeMusic->Self().SetActive(true); });
}

}  // namespace pool
