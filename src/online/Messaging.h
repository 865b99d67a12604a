#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "online/Reply.h"

namespace online {

/// A message pushed to this device.
struct PushMessage {
    struct Notification {
        std::string title;
        std::string body;
        std::string channel = {};
    };

    std::optional<Notification> notification = {};
    std::string from = {};
    std::string link = {};
    std::map<std::string, std::string> data = {};
};

/// How a step of the messaging service ended.
struct StepResult {
    enum class State { Completed, Canceled, Failed };

    struct Error {
        std::string code;  ///< Empty when the error carries none.
        std::string message;
    };

    State state = State::Completed;
    std::vector<Error> errors = {};
};

/// Push messaging, and the permission to show its notifications.
class Messaging {
public:
    enum class Permission { NotNeeded, Granted, NotGranted };

    /// Whether the device registers for a token as soon as the service starts.
    bool registersTokenOnInit = true;

    virtual ~Messaging() = default;

    /// The outcome's text names the status of what the service depends on.
    virtual void CheckDependencies(Reply<Outcome> done) = 0;

    /// Both replies may come any number of times. The registration token itself stays inside the service.
    virtual void Listen(Reply<> tokenReceived, Reply<PushMessage> messageReceived) = 0;
    virtual void Subscribe(const std::string& topic, Reply<StepResult> done) = 0;

    virtual Permission NotificationPermission() const = 0;
    virtual void RequestPermission(Reply<StepResult> done) = 0;
};

}  // namespace online
