#pragma once

#include <string>
#include <string_view>

#include "foundation/core/Singleton.h"
#include "online/Messaging.h"

namespace foundation {

/// Joins the push-messaging topic and logs what arrives.
class FirebaseManager : public SingletonDontDestroyOnLoad<FirebaseManager> {
public:
    static constexpr size_t kMaxLogSize = 16382;

    std::string topic = "TestTopic";

    void ToggleTokenOnInit();
    /// The latest lines that it has logged.
    const std::string& LogText() const { return logText; }

private:
    void OnFirstFrame() override;
    void Initialize(const online::Outcome& dependencies);
    void OnMessage(const online::PushMessage& message);
    online::Reply<online::StepResult> OutcomeLog(std::string step);
    void Log(std::string_view line);

    std::string logText;
};

/// Asks for the permission to show notifications, on a device that wants to be asked.
class NotificationPermissionManager : public engine::Component {
public:
    void RequestNotificationPermission();

private:
    void OnFirstFrame() override { RequestNotificationPermission(); }
    void OnFocus(bool focused) override;
};

}  // namespace foundation
