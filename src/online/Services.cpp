/*
 * Builds the set of outside services on first use and decides whether the store runs inside the
 * game or on a server. `Services::Get` creates the object and hands the configured address to
 * `UseServer`, which makes one channel for the flags, the documents and the leaderboard to share,
 * and a probe beside it. Calls go out through that channel, and the mailbox is emptied once per
 * update. Services that need no store are set in the constructor and stay the same whichever store
 * is chosen.
 */
#include "online/Services.h"

#include <fmt/core.h>

#include <ctime>

#include "engine/platform/Application.h"
#include "engine/storage/Settings.h"
#include "engine/timing/Clock.h"
#include "online/Mailbox.h"
#include "online/client/Channel.h"
#include "online/client/EmbeddedTransport.h"
#include "online/client/StoreClients.h"
#include "online/http/HttpTransport.h"
#include "online/local/AnalyticsFile.h"
#include "online/local/Desktop.h"
#include "online/local/HouseAds.h"

namespace online {
namespace {

using engine::Application;
using engine::Clock;
using engine::Settings;
using Mode = Channel::Mode;

std::shared_ptr<Channel> EmbeddedStore() {
    // A run with a simulated clock must repeat itself step for step, which a second thread would spoil.
    const bool isSimulated = Clock::IsSimulated();
    // The store gets its time from the simulated clock too, so that the times it works with repeat
    // along with the calls.
    const auto now = [isSimulated] { return isSimulated ? Clock::UnixNow() : std::time(nullptr); };
    auto transport =
        std::make_unique<EmbeddedTransport>(Application::DataDir() + "/Online.db", Settings::Read<bool>("useAds"), now);
    return std::make_shared<Channel>(std::move(transport), isSimulated ? Mode::Inline : Mode::OnWorker);
}

// `what` serves only the error message: "the probe" gives "The address of the probe must have the
// form" and then the form.
WebAddress AddressOf(std::string_view what, const std::string& text) {
    if (const auto address = WebAddress::Parse(text)) return *address;
    throw engine::DataError(fmt::format("The address of {} must have the form {}", what, WebAddress::kForm));
}

std::unique_ptr<Transport> ProbeTarget(const Destination& server) {
    const auto page = Settings::Read<std::string>("probeAddress");
    // Without a page of its own to ask, the probe asks the game server itself.
    if (page.empty()) return std::make_unique<HttpTransport>(server);
    return std::make_unique<PageTransport>(Destination{AddressOf("the probe", page)});
}

}  // namespace

Services& Services::Get() {
    static engine::Ref<Services> current;
    // Tested on every call, so the object is built again if the reference is ever empty.
    if (!current) {
        engine::Object& object = engine::Object::Create("OnlineServices");
        object.KeepAcrossScenes();
        current = object.Add<Services>();
        current->lobby = object.Add<Lobby>();
        // Comes last because it fills in the store and its clients, which the constructor leaves
        // null.
        current->UseServer(Settings::Read<std::string>("server"));
    }
    return *current;
}

Services::Services()
    : mailbox(std::make_shared<Mailbox>()),
      ads(std::make_unique<HouseAds>()),
      analytics(std::make_unique<AnalyticsFile>(Application::DataDir() + "/Analytics.log")),
      messaging(std::make_unique<DesktopMessaging>()),
      review(std::make_unique<DesktopReview>()),
      shareSheet(std::make_unique<DesktopShareSheet>()) {}

// Letters that were never delivered may hold the mailbox that holds them.
Services::~Services() { mailbox->Close(); }

// Replaces the store, the probe and the store's clients together. A malformed server address
// throws before any member has changed, so the earlier services stay in use.
void Services::UseServer(const std::string& address) {
    if (address.empty()) {
        store = EmbeddedStore();
        probe = std::make_unique<LocalProbe>();
    } else {
        const Destination server{AddressOf("the server", address), Settings::Read<std::string>("serverCertificate")};
        auto transport = std::make_unique<HttpTransport>(server, Application::DataDir() + "/Device.token");
        store = std::make_shared<Channel>(std::move(transport), Mode::OnWorker);
        // A channel of its own, or it would wait behind every call that the lost server is leaving unanswered.
        probe = std::make_unique<PingProbe>(std::make_shared<Channel>(ProbeTarget(server), Mode::OnWorker));
    }
    // Each client holds a share of the channel it was made with. They must be made anew after
    // `store` changes, or they would go on calling the old channel and keep it alive.
    remoteConfig = std::make_unique<StoreConfig>(store);
    documents = std::make_unique<StoreDocuments>(store);
    leaderboard = std::make_unique<StoreLeaderboard>(store);
}

void Services::OnUpdate() { mailbox->Deliver(); }

void LogEvent(std::string_view name, std::initializer_list<Analytics::Parameter> parameters) {
    Services::Get().analytics->LogEvent(name, parameters);
}

}  // namespace online
