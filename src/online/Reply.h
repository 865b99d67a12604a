#pragma once

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>

#include "engine/scene/Component.h"

namespace online {

class Mailbox;

/// Whether a request succeeded, and the service's words about it.
struct Outcome {
    bool ok = false;
    std::string text;

    static Outcome Success(std::string text = {}) { return {true, std::move(text)}; }
    static Outcome Failure(std::string text) { return {false, std::move(text)}; }
};

/// The way back to the component that asked.
class ReturnAddress {
public:
    explicit ReturnAddress(engine::Component& asker);

    /// Safe from any thread, even after the engine has stopped.
    void Post(std::function<void()> action) const;

private:
    engine::Ref<engine::Component> asker;
    std::shared_ptr<Mailbox> mailbox;
};

/// What a service calls to answer, at any time and on any thread. The asker's handler runs later, in the frame loop,
/// or not at all if the asker is gone by then, so it may capture `this`:
///
///     services.probe->Check({this, [this](const Outcome& outcome) { ... }});
template <class... Values>
class Reply {
public:
    using Handler = std::function<void(const Values&...)>;

    Reply(engine::Component* asker, Handler handler)
        : address(*asker), handler(std::make_shared<const Handler>(std::move(handler))) {}

    template <class Asker>
    Reply(Asker* asker, void (Asker::*method)(const Values&...))
        : Reply(asker, Handler([asker, method](const Values&... values) { (asker->*method)(values...); })) {}

    void operator()(Values... values) const {
        address.Post([handler = handler, ... values = std::move(values)] { (*handler)(values...); });
    }

private:
    ReturnAddress address;
    std::shared_ptr<const Handler> handler;
};

}  // namespace online
