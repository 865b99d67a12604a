#pragma once

#include <memory>
#include <string>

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
#include "online/ShareSheet.h"

namespace online {

class Channel;
class Mailbox;

/// The outside services of this run, and the point in each step at which their replies arrive. Unless a server is
/// set they are all local, so the game needs no network and no account. Any may be replaced before it is first used.
class Services : public engine::Component {
public:
    /// Made when first asked for, on an object that outlives scenes.
    static Services& Get();

    Services();
    ~Services() override;

    /// Keeps the flags, the documents, the board and the rooms on this server instead of the one that the settings
    /// name; if it is empty, in the data folder. Call it before they are first used. Throws when it is no web address.
    void UseServer(const std::string& address);

    const std::shared_ptr<Mailbox> mailbox;

    std::unique_ptr<Ads> ads;
    std::unique_ptr<Analytics> analytics;
    std::unique_ptr<RemoteConfig> remoteConfig;
    std::unique_ptr<CloudDocuments> documents;
    std::unique_ptr<Leaderboard> leaderboard;
    engine::Ref<Lobby> lobby;
    std::unique_ptr<Messaging> messaging;
    std::unique_ptr<Review> review;
    std::unique_ptr<ShareSheet> shareSheet;
    std::unique_ptr<Probe> probe;

    /// What the configuration, the documents, the leaderboard and the lobby talk to.
    std::shared_ptr<Channel> store;

private:
    // Before all gameplay, which so sees a reply's effects in the step in which it arrives.
    int Order() const override { return -1000; }
    void OnUpdate() override;
};

}  // namespace online
