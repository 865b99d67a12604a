#pragma once

#include <memory>

#include "engine/scene/Component.h"
#include "online/Ads.h"
#include "online/Analytics.h"
#include "online/CloudDocuments.h"
#include "online/Leaderboard.h"
#include "online/Lobby.h"
#include "online/Messaging.h"
#include "online/Probe.h"
#include "online/RemoteConfig.h"
#include "online/Review.h"

namespace online {

class Channel;
class Mailbox;

/// The outside services of this run, and the point in each step at which their replies arrive. They start out local,
/// so the game needs no network and no account; any of them may be replaced before it is first used.
class Services : public engine::Component {
public:
    /// Made when first asked for, on an object that outlives scenes.
    static Services& Get();

    Services();
    ~Services() override;

    const std::shared_ptr<Mailbox> mailbox;

    std::unique_ptr<Ads> ads;
    std::unique_ptr<Analytics> analytics;
    std::unique_ptr<RemoteConfig> remoteConfig;
    std::unique_ptr<CloudDocuments> documents;
    std::unique_ptr<Leaderboard> leaderboard;
    engine::Ref<Lobby> lobby;
    std::unique_ptr<Messaging> messaging;
    std::unique_ptr<Review> review;
    std::unique_ptr<Probe> probe;

    /// What the configuration, the documents, the leaderboard and the lobby talk to.
    std::shared_ptr<Channel> store;

private:
    void UseStore(std::shared_ptr<Channel> channel);

    // Before all gameplay, which so sees a reply's effects in the step in which it arrives.
    int Order() const override { return -1000; }
    void OnUpdate() override;
};

}  // namespace online
