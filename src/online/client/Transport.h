#pragma once

#include "online/store/Protocol.h"

namespace online {

/// The way to a store, as this device.
class Transport {
public:
    virtual ~Transport() = default;

    /// Waits for the answer, for a bounded time. Throws when there is none.
    virtual protocol::Answer Send(const protocol::Request& request) = 0;

    /// Makes a `Send` on another thread give up soon, and all later ones too.
    virtual void Cancel() {}
};

}  // namespace online
