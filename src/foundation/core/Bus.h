#pragma once

#include <functional>
#include <memory>
#include <source_location>
#include <string_view>
#include <tuple>
#include <type_traits>

#include "engine/scene/Component.h"

/// Broadcasts between components that don't know each other. A send runs the key's listeners at once, in the order in
/// which they began to listen. A listener may send, listen and stop listening; one that throws is logged, and the rest
/// still run. A listener never outlives its component.
///
///     void OnEnable() override { bus::ListenWhileEnabled(keys::SaveCash, this, &GameManager::AddMoney); }
///     bus::Send(keys::SaveCash, 100);
namespace bus {

/// Names a message and the values that go with it. Declare one with BELLHOP_KEY (Keys.h).
template <class... Values>
struct Key {
    std::string_view text;
};

namespace detail {

struct Listener;
using Handler = std::function<void(const void* values)>;

// A key is known by its address.
std::shared_ptr<Listener> Listen(const void* key, engine::Component& owner, Handler handler);
void ListenWhileEnabled(const void* key, engine::Component& owner, Handler handler, std::source_location site);
/// Returns whether anything has listened to the key in this scene.
bool Send(const void* key, const void* values);
bool IsHeard(const void* key);
void ReportUnknown(std::string_view key);

template <class... Values, class Owner, class Action>
Handler Bind(const Key<Values...>&, Owner* owner, Action action) {
    return [owner, action](const void* packed) {
        const auto& values = *static_cast<const std::tuple<const Values&...>*>(packed);
        if constexpr (std::is_member_function_pointer_v<Action>) {
            std::apply([&](auto&... value) { (owner->*action)(value...); }, values);
        } else {
            (void)owner;
            std::apply(action, values);
        }
    };
}

}  // namespace detail

/// Keeps a listener registered until it is reset, replaced or destroyed.
class [[nodiscard]] Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::shared_ptr<detail::Listener> listener) : listener(std::move(listener)) {}
    Subscription(Subscription&&) = default;
    Subscription& operator=(Subscription&& other) noexcept;
    ~Subscription() { Reset(); }

    void Reset();

private:
    std::shared_ptr<detail::Listener> listener;
};

/// Listens for as long as the subscription is kept, enabled or not. `action` is a method of `owner`, or a lambda.
template <class... Values, class Owner, class Action>
Subscription Listen(const Key<Values...>& key, Owner* owner, Action action) {
    return Subscription(detail::Listen(&key, *owner, detail::Bind(key, owner, action)));
}

/// The usual way to listen: call it in OnEnable, and `owner` hears the key only while it is enabled and active. There
/// is nothing to undo, and enabling it again doesn't make it hear twice.
template <class... Values, class Owner, class Action>
void ListenWhileEnabled(const Key<Values...>& key, Owner* owner, Action action,
                        std::source_location site = std::source_location::current()) {
    detail::ListenWhileEnabled(&key, *owner, detail::Bind(key, owner, action), site);
}

/// Whether anything listens to the key right now.
template <class... Values>
bool IsHeard(const Key<Values...>& key) {
    return detail::IsHeard(&key);
}

/// Values that nothing has ever listened for are worth a warning; a bare key is not.
template <class... Values>
void Send(const Key<Values...>& key, const std::type_identity_t<Values>&... values) {
    const std::tuple<const Values&...> packed(values...);
    if (!detail::Send(&key, &packed) && sizeof...(Values) > 0) detail::ReportUnknown(key.text);
}

}  // namespace bus
