#pragma once

#include "online/Reply.h"

namespace online {

/// Finds out whether the game can reach what it needs of the network.
class Probe {
public:
    virtual ~Probe() = default;
    virtual void Check(Reply<Outcome> done) = 0;
};

}  // namespace online
