/*
 * Holds the registry behind the bus, a singleton that maps each key's address to a list of shared
 * listeners. Registering creates it when it is missing; sending and asking only look for one that
 * exists. To stop a listener is to empty its owner: Hears then refuses it, and the entry is swept
 * out when somebody next registers for that key. That is why listeners can come and go while a
 * send is running.
 */
#include "foundation/core/Bus.h"

#include <algorithm>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/scene/Guarded.h"
#include "foundation/core/Singleton.h"

namespace bus {

// Shared by the channel, a Subscription and the copy that a running send walks, so emptying
// `owner` silences it in all of them.
struct detail::Listener {
    /// Emptied to stop listening.
    engine::Ref<engine::Component> owner;
    Handler handler;
    /// Set for one that hears only while its owner is enabled: the line of code that registered it.
    std::optional<std::source_location> site;

    bool Hears() const { return owner && (!site || owner->IsRunning()); }
    // One component registering from one source line counts as the same registration. Two
    // registrations for one key therefore need separate lines, or the second replaces the first.
    bool CameFrom(const engine::Component& component, std::source_location other) const {
        return owner.Get() == &component && site && site->line() == other.line() &&
               std::string_view(site->file_name()) == other.file_name();
    }
};

namespace {

using detail::Listener;
constexpr foundation::SingletonRules kObserverRules{.createsWhenMissing = true, .survivesSceneLoads = true};

/// The bus's state. It outlives scenes, so that the services which do so too go on hearing.
class Observer : public foundation::BasicSingleton<Observer, kObserverRules> {
public:
    struct Channel {
        std::vector<std::shared_ptr<Listener>> listeners;
        // Set by registering and cleared by a scene change. It keeps a key known for the rest of
        // the scene even if its listeners are disabled or gone.
        bool usedInThisScene = false;
    };

    std::unordered_map<const void*, Channel> channels;

    /// The key's listeners, ready for one more.
    std::vector<std::shared_ptr<Listener>>& Open(const void* key) {
        Channel& channel = channels[key];
        channel.usedInThisScene = true;
        std::erase_if(channel.listeners, [](const auto& listener) { return !listener->owner; });
        return channel.listeners;
    }

private:
    void OnSceneChange(const engine::SceneChange&) override {
        for (auto& [key, channel] : channels) channel.usedInThisScene = false;
    }
};

}  // namespace

std::shared_ptr<Listener> detail::Listen(const void* key, engine::Component& owner, Handler handler) {
    return Observer::Instance()->Open(key).emplace_back(std::make_shared<Listener>(owner, std::move(handler)));
}

void detail::ListenWhileEnabled(const void* key, engine::Component& owner, Handler handler, std::source_location site) {
    auto& listeners = Observer::Instance()->Open(key);
    for (const auto& earlier : listeners) {
        // Emptied and not erased, since the loop is walking this very list. The replacement joins
        // at the end, so enabling a component again moves it to the back of the order.
        if (earlier->CameFrom(owner, site)) earlier->owner = nullptr;
    }
    listeners.push_back(std::make_shared<Listener>(owner, std::move(handler), site));
}

bool detail::Send(const void* key, const void* values) {
    const engine::Ref<Observer> observer = Observer::Existing();
    if (!observer) return false;
    const auto channel = observer->channels.find(key);
    if (channel == observer->channels.end()) return false;

    // Read before any handler runs: one that registers for a new key may rehash the map, after
    // which `channel` must not be used.
    bool known = channel->second.usedInThisScene;
    // A copy: whoever starts to listen during this send hears the next one, and whoever stops is skipped.
    for (const auto& listener : std::vector(channel->second.listeners)) {
        // Asked just before each call, so a listener that an earlier handler disabled or stopped
        // is passed over.
        if (!listener->Hears()) continue;
        known = true;
        engine::Guarded(*listener->owner, [&] { listener->handler(values); });
    }
    return known;
}

// Unlike Send, this ignores `usedInThisScene`: a key whose listeners are all disabled is not
// heard.
bool detail::IsHeard(const void* key) {
    const engine::Ref<Observer> observer = Observer::Existing();
    if (!observer) return false;
    const auto channel = observer->channels.find(key);
    return channel != observer->channels.end() &&
           std::ranges::any_of(channel->second.listeners, [](const auto& listener) { return listener->Hears(); });
}

void detail::ReportUnknown(std::string_view key) { engine::log::Warning("listener {{0}} not exist{}", key); }

Subscription& Subscription::operator=(Subscription&& other) noexcept {
    if (this != &other) {
        // Dropping the pointer alone wouldn't end the old listener, because the channel holds it
        // too.
        Reset();
        listener = std::move(other.listener);
    }
    return *this;
}

void Subscription::Reset() {
    // The handle is cleared as it is read, so a second reset, or one after a move, does nothing.
    if (const auto ended = std::exchange(listener, nullptr)) ended->owner = nullptr;
}

}  // namespace bus
