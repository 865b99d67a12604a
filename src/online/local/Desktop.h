#pragma once

#include "online/Messaging.h"
#include "online/Probe.h"
#include "online/Review.h"
#include "online/ShareSheet.h"

namespace online {

/// A desktop has no push service: every step succeeds, no permission is needed and no message ever comes.
class DesktopMessaging : public Messaging {
public:
    void CheckDependencies(Reply<Outcome> done) override { done(Outcome::Success("Available")); }
    void Listen(Reply<>, Reply<PushMessage>) override {}
    void Subscribe(const std::string&, Reply<StepResult> done) override { done({}); }
    Permission NotificationPermission() const override { return Permission::NotNeeded; }
    void RequestPermission(Reply<StepResult> done) override { done({}); }
};

/// A desktop has no store to review the game in, so the request is declined and the player is left alone.
class DesktopReview : public Review {
public:
    void RequestFlow(Reply<Outcome> done) override { done(Outcome::Failure("no store on this device")); }
    void LaunchFlow(const std::string&, Reply<> done) override { done(); }
};

/// A desktop has no share sheet: the file stays where it was written.
class DesktopShareSheet : public ShareSheet {
public:
    void Open(const Share&, Reply<ShareResult> done) override { done({"NotShared", ""}); }
};

/// While every service is local there is nothing to be cut off from, and nothing touches the network.
class LocalProbe : public Probe {
public:
    void Check(Reply<Outcome> done) override { done(Outcome::Success()); }
};

}  // namespace online
