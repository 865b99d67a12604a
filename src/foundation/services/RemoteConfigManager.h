#pragma once

#include <functional>
#include <string>

#include "foundation/core/Singleton.h"

namespace foundation {

/// Fetches the flag "use_ads" at start-up. Ads stay off until it has arrived, and for good if it never does.
class RemoteConfigManager : public SingletonDontDestroyOnLoad<RemoteConfigManager> {
public:
    bool isUseAds = false;

    /// Fetches and activates the remote values, and passes on that of `key`. A failed fetch calls nothing.
    void FetchDataAsync(std::string key, std::function<void(bool)> callback);

private:
    void OnFirstFrame() override;
};

}  // namespace foundation
