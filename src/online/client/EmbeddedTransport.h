#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "online/client/Transport.h"

namespace online {

class Store;

/// Serves the game's calls from a store of its own, which is opened when first needed. It holds only copies of what
/// the saves hold, so a damaged file is set aside and begun anew.
class EmbeddedTransport : public Transport {
public:
    /// `now` gives the seconds since 1970 UTC.
    EmbeddedTransport(std::string path, bool useAds, std::function<std::int64_t()> now);
    ~EmbeddedTransport() override;

    protocol::Answer Send(const protocol::Request& request) override;

private:
    protocol::Answer OpenAndServe(const protocol::Request& request);

    std::string path;
    bool useAds;
    std::function<std::int64_t()> now;
    std::unique_ptr<Store> store;
};

}  // namespace online
