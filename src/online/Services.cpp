#include "online/Services.h"

#include "engine/platform/Application.h"
#include "engine/storage/Settings.h"
#include "online/Mailbox.h"
#include "online/local/AnalyticsFile.h"
#include "online/local/Desktop.h"
#include "online/local/HouseAds.h"
#include "online/local/LocalConfig.h"
#include "online/local/LocalDocuments.h"

namespace online {

using engine::Application;

Services& Services::Get() {
    static engine::Ref<Services> current;
    if (!current) {
        engine::Object& object = engine::Object::Create("OnlineServices");
        object.KeepAcrossScenes();
        current = object.Add<Services>();
    }
    return *current;
}

Services::Services()
    : mailbox(std::make_shared<Mailbox>()),
      ads(std::make_unique<HouseAds>()),
      analytics(std::make_unique<AnalyticsFile>(Application::DataDir() + "/Analytics.log")),
      remoteConfig(
          std::make_unique<LocalConfig>(LocalConfig::Flags{{"use_ads", engine::Settings::Read<bool>("useAds")}})),
      documents(std::make_unique<LocalDocuments>(Application::DataDir() + "/Cloud.json")),
      messaging(std::make_unique<DesktopMessaging>()),
      review(std::make_unique<DesktopReview>()),
      probe(std::make_unique<LocalProbe>()) {}

// Letters that were never delivered may hold the mailbox that holds them.
Services::~Services() { mailbox->Close(); }

void Services::OnUpdate() { mailbox->Deliver(); }

void LogEvent(std::string_view name, std::initializer_list<Analytics::Parameter> parameters) {
    Services::Get().analytics->LogEvent(name, parameters);
}

}  // namespace online
