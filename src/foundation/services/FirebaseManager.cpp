/*
 * Sets up push messaging in stages and keeps a bounded log of what happens. The first frame checks
 * the dependencies; if they resolve, Initialize registers the listeners, subscribes to the topic
 * and asks for permission, and the results come back through the replies that OutcomeLog builds.
 * Messages and results go through Log, both to the engine's log and to logText.
 * NotificationPermissionManager works apart from this, asking at its first frame and logging the
 * state whenever the app gains focus.
 */
#include "foundation/services/FirebaseManager.h"

#include <fmt/format.h>

#include "engine/Log.h"
#include "online/Services.h"

namespace foundation {
namespace {

using online::StepResult;
using Permission = online::Messaging::Permission;

online::Messaging& Messaging() { return *online::Services::Get().messaging; }

}  // namespace

void FirebaseManager::OnFirstFrame() { Messaging().CheckDependencies({this, &FirebaseManager::Initialize}); }

void FirebaseManager::Initialize(const online::Outcome& dependencies) {
    if (!dependencies.ok) {
        return engine::log::Error("Could not resolve all dependencies of push messaging: {}", dependencies.text);
    }
    // The listeners go in before the subscription, so that a message sent to the topic finds its
    // handler.
    Messaging().Listen({this, [this] { Log("Received a registration token"); }}, {this, &FirebaseManager::OnMessage});
    Messaging().Subscribe(topic, OutcomeLog("SubscribeAsync"));
    Log("Push messaging initialized");
    Messaging().RequestPermission(OutcomeLog("RequestPermissionAsync"));
}

online::Reply<StepResult> FirebaseManager::OutcomeLog(std::string step) {
    // `step` is captured by copy, because the reply may run after OutcomeLog has returned.
    return {this, [this, step](const StepResult& result) {
                if (result.state == StepResult::State::Completed) return Log(step + " completed");
                if (result.state == StepResult::State::Canceled) return Log(step + " canceled.");
                // A state other than the two above counts as an error. Code "5" with message "x"
                // is logged as "Error.5: x", and without a code the message stands alone.
                Log(step + " encounted an error.");
                for (const auto& error : result.errors) {
                    Log(error.code.empty() ? error.message : fmt::format("Error.{}: {}", error.code, error.message));
                }
            }};
}

void FirebaseManager::OnMessage(const online::PushMessage& message) {
    Log("Received a new message");
    if (const auto& notification = message.notification) {
        Log("title: " + notification->title);
        Log("body: " + notification->body);
        if (!notification->channel.empty()) Log("android channel_id: " + notification->channel);
    }
    if (!message.from.empty()) Log("from: " + message.from);
    if (!message.link.empty()) Log("link: " + message.link);
    if (!message.data.empty()) Log("data:");
    for (const auto& [key, value] : message.data) Log(fmt::format("  {}: {}", key, value));
}

void FirebaseManager::ToggleTokenOnInit() {
    // A reference, so that the flip changes the messaging service's own setting.
    bool& enabled = Messaging().registersTokenOnInit;
    enabled = !enabled;
    Log(fmt::format("Set TokenRegistrationOnInitEnabled to {}", enabled));
}

void FirebaseManager::Log(std::string_view line) {
    engine::log::Info("{}", line);
    // The newline ends each entry, and the trimming relies on it to drop whole lines from the
    // front. At 16380 characters, a line of 9 and its newline make 16390, so the oldest lines go
    // until at most 16382 remain. A single line beyond the limit is erased too, which leaves the
    // text empty.
    logText.append(line).push_back('\n');
    while (logText.size() > kMaxLogSize) logText.erase(0, logText.find('\n') + 1);
}

void NotificationPermissionManager::RequestNotificationPermission() {
    const Permission permission = Messaging().NotificationPermission();
    if (permission == Permission::Granted) engine::log::Info("Notification permission already granted.");
    // The answer is ignored here, since OnFocus reads the permission afresh. A state that is
    // neither of these two asks for nothing.
    if (permission == Permission::NotGranted) Messaging().RequestPermission({this, [](const StepResult&) {}});
}

void NotificationPermissionManager::OnFocus(bool focused) {
    if (!focused) return;
    const Permission permission = Messaging().NotificationPermission();
    if (permission == Permission::Granted) engine::log::Info("Notification permission granted.");
    if (permission == Permission::NotGranted) engine::log::Warning("Notification permission not granted!");
}

}  // namespace foundation
