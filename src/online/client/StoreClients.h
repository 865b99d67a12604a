/*
 * Declares the store-backed versions of the game's leaderboard, document, flag and probe
 * interfaces. Each holds a share of a channel and sends its calls through it, so the channel lives
 * at least as long as the clients that use it. Results come back through the reply given with the
 * call, not as return values.
 */
#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>

#include "online/CloudDocuments.h"
#include "online/Leaderboard.h"
#include "online/Probe.h"
#include "online/RemoteConfig.h"

/// The services that a store provides, embedded or on a server. Each turns its requests into calls, and takes from the
/// answers only what it has checked.
namespace online {

class Channel;

class StoreLeaderboard : public Leaderboard {
public:
    explicit StoreLeaderboard(std::shared_ptr<Channel> store) : store(std::move(store)) {}

    void Fetch(int rows, Reply<Entries> done) override;
    void Upload(const std::string& userName, int score, Reply<Outcome> done) override;

private:
    std::shared_ptr<Channel> store;
};

// Writes to one document may be merged while they wait, so only the newest of them is sure to be
// sent; reads are never merged.
class StoreDocuments : public CloudDocuments {
public:
    explicit StoreDocuments(std::shared_ptr<Channel> store) : store(std::move(store)) {}

    void Set(const std::string& collection, const std::string& id, std::string json, Reply<Outcome> done) override;
    void Get(const std::string& collection, const std::string& id, Reply<Snapshot> done) override;

private:
    std::shared_ptr<Channel> store;
};

// Works in two stages: `Fetch` brings the flags in, and `Activate` puts them to use. Until then
// `GetBool` answers from the earlier set.
class StoreConfig : public RemoteConfig {
public:
    explicit StoreConfig(std::shared_ptr<Channel> store);

    void Fetch(Reply<FetchStatus> done) override;
    void Activate(Reply<> done) override;
    bool GetBool(std::string_view key) const override;

private:
    using Flags = std::map<std::string, bool, std::less<>>;
    struct Fetched;

    std::shared_ptr<Channel> store;
    // Shared with the reader of each fetch, so an answer that arrives after this object is gone
    // still has somewhere to go.
    std::shared_ptr<Fetched> fetched;
    // Touched by `Activate` and `GetBool` but not by the worker, so both belong on the same
    // thread.
    Flags active;
};

class PingProbe : public Probe {
public:
    explicit PingProbe(std::shared_ptr<Channel> target) : target(std::move(target)) {}

    void Check(Reply<Outcome> done) override;

private:
    std::shared_ptr<Channel> target;
};

}  // namespace online
