#include "online/Services.h"

#include <ctime>

#include "engine/platform/Application.h"
#include "engine/storage/Settings.h"
#include "engine/timing/Clock.h"
#include "online/Mailbox.h"
#include "online/client/Channel.h"
#include "online/client/EmbeddedTransport.h"
#include "online/client/StoreClients.h"
#include "online/local/AnalyticsFile.h"
#include "online/local/Desktop.h"
#include "online/local/HouseAds.h"

namespace online {
namespace {

using engine::Application;
using engine::Clock;

std::shared_ptr<Channel> EmbeddedStore() {
    // A run with a simulated clock must repeat itself step for step, which a second thread would spoil.
    const bool isSimulated = Clock::IsSimulated();
    const auto now = [isSimulated] { return isSimulated ? Clock::UnixNow() : std::time(nullptr); };
    auto transport = std::make_unique<EmbeddedTransport>(Application::DataDir() + "/Online.db",
                                                         engine::Settings::Read<bool>("useAds"), now);
    return std::make_shared<Channel>(std::move(transport),
                                     isSimulated ? Channel::Mode::Inline : Channel::Mode::OnWorker);
}

}  // namespace

Services& Services::Get() {
    static engine::Ref<Services> current;
    if (!current) {
        engine::Object& object = engine::Object::Create("OnlineServices");
        object.KeepAcrossScenes();
        current = object.Add<Services>();
        current->lobby = object.Add<Lobby>();
    }
    return *current;
}

Services::Services()
    : mailbox(std::make_shared<Mailbox>()),
      ads(std::make_unique<HouseAds>()),
      analytics(std::make_unique<AnalyticsFile>(Application::DataDir() + "/Analytics.log")),
      messaging(std::make_unique<DesktopMessaging>()),
      review(std::make_unique<DesktopReview>()),
      probe(std::make_unique<LocalProbe>()) {
    UseStore(EmbeddedStore());
}

// Letters that were never delivered may hold the mailbox that holds them.
Services::~Services() { mailbox->Close(); }

void Services::UseStore(std::shared_ptr<Channel> channel) {
    store = std::move(channel);
    remoteConfig = std::make_unique<StoreConfig>(store);
    documents = std::make_unique<StoreDocuments>(store);
    leaderboard = std::make_unique<StoreLeaderboard>(store);
}

void Services::OnUpdate() { mailbox->Deliver(); }

void LogEvent(std::string_view name, std::initializer_list<Analytics::Parameter> parameters) {
    Services::Get().analytics->LogEvent(name, parameters);
}

}  // namespace online
