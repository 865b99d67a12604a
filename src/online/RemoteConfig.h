#pragma once

#include <string_view>

#include "online/Reply.h"

namespace online {

enum class FetchStatus { Success, Failure, Unfinished };

/// Switches that can be thrown without a new release. Fetched values are read only once they have been activated.
class RemoteConfig {
public:
    virtual ~RemoteConfig() = default;

    /// Always asks afresh; nothing is cached.
    virtual void Fetch(Reply<FetchStatus> done) = 0;
    virtual void Activate(Reply<> done) = 0;

    /// False for a key that has no active value.
    virtual bool GetBool(std::string_view key) const = 0;
};

}  // namespace online
