#pragma once

#include "pool/Forward.h"

namespace pool {

/// Shows the pool's cash in the text at or below its object, as "1,5K" or "2M".
class UIMoney : public Component {
    void OnEnable() override;
};

/// Shows the gems, in full, in the text at or below its object.
class UIGem : public Component {
    void OnEnable() override;
};

}  // namespace pool
