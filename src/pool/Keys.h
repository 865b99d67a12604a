#pragma once

#include "foundation/core/Keys.h"

namespace pool {
class ItemDetector;
class UpgradePoolBed;
}  // namespace pool

namespace keys {

/// What the bus carries within the pool, besides the keys that the foundation knows.

BELLHOP_KEY(UpdateMoney, int /*cash*/);
BELLHOP_KEY(UpdateGem, int /*gems*/);
BELLHOP_KEY(UpdateStar, int /*collected*/, int /*needed*/);
BELLHOP_KEY(LevelText, int /*pool level*/);
BELLHOP_KEY(UnlockZone, int /*pool level*/);
BELLHOP_KEY(OpenUIItemPool, pool::ItemDetector& /*the pickup*/);
BELLHOP_KEY(ActiveUIUpgrade, pool::UpgradePoolBed& /*the upgrade just paid*/);

}  // namespace keys
