#pragma once

#include "foundation/core/Singleton.h"

namespace foundation {

/// Lets its object survive scene loads. Unlike a singleton, it doesn't look for an earlier copy.
class PersistAcrossScenes : public engine::Component {
    void OnCreate() override { Self().KeepAcrossScenes(); }
};

}  // namespace foundation
