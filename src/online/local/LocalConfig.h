/*
 * Answers for flags from a map given at construction, which Fetch leaves as it is and Activate
 * merely puts into force.
 */
#pragma once

#include <map>
#include <string>
#include <utility>

#include "online/RemoteConfig.h"

namespace online {

/// Remote configuration whose "remote" side is a table on this device.
class LocalConfig : public RemoteConfig {
public:
    using Flags = std::map<std::string, bool, std::less<>>;

    explicit LocalConfig(Flags flags) : flags(std::move(flags)) {}

    void Fetch(Reply<FetchStatus> done) override { done(FetchStatus::Success); }

    void Activate(Reply<> done) override {
        active = true;
        done();
    }

    // False before Activate, whatever the table says, and false for a flag the table lacks.
    bool GetBool(std::string_view key) const override {
        const auto flag = flags.find(key);
        return active && flag != flags.end() && flag->second;
    }

private:
    Flags flags;
    bool active = false;
};

}  // namespace online
