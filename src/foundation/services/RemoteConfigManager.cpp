/*
 * Chains fetching, activating and reading, so that a callback gets its value only after the
 * activation has answered.
 */
#include "foundation/services/RemoteConfigManager.h"

#include "engine/Log.h"
#include "online/Services.h"

namespace foundation {

using online::FetchStatus;
using online::Services;

void RemoteConfigManager::OnFirstFrame() {
    FetchDataAsync("use_ads", [this](bool value) { isUseAds = value; });
}

void RemoteConfigManager::FetchDataAsync(std::string key, std::function<void(bool)> callback) {
    const auto read = [key, callback] { callback(Services::Get().remoteConfig->GetBool(key)); };
    const auto activate = [this, read](FetchStatus status) {
        // An unfinished fetch is logged and goes no further. A status that is neither of these two
        // ends the chain without a log line.
        if (status == FetchStatus::Unfinished) engine::log::Error("Retrieval hasn't finished.");
        if (status == FetchStatus::Success) Services::Get().remoteConfig->Activate({this, read});
    };
    Services::Get().remoteConfig->Fetch({this, activate});
}

}  // namespace foundation
