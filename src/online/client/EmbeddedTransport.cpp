/*
 * Answers requests inside the game's own process by handing them to a store that it opens at the
 * first call. If the database proves damaged, the file is moved away and the request is served
 * once more from a new one.
 */
#include "online/client/EmbeddedTransport.h"

#include <utility>

#include "engine/Log.h"
#include "engine/storage/Files.h"
#include "online/store/Calls.h"
#include "online/store/Store.h"

namespace online {
namespace {

/// Nobody else can call, so no token is needed to tell who does.
constexpr std::string_view kThisDevice = "local";

}  // namespace

EmbeddedTransport::EmbeddedTransport(std::string path, bool useAds, std::function<std::int64_t()> now)
    : path(std::move(path)), useAds(useAds), now(std::move(now)) {}

EmbeddedTransport::~EmbeddedTransport() = default;

protocol::Answer EmbeddedTransport::Send(const protocol::Request& request) {
    try {
        return OpenAndServe(request);
    } catch (const DatabaseError& error) {
        // Other database errors go to the caller, with the file left in place.
        if (!error.isDamaged) throw;
        // Lets go of the store before its file is moved, so that the next call opens a new one.
        store.reset();
        engine::log::Warning("{}: {}; set aside as {}", path, error.what(), engine::files::SetAside(path, false));
        // Outside the `try`, so a second failure reaches the caller instead of starting another
        // round.
        return OpenAndServe(request);
    }
}

protocol::Answer EmbeddedTransport::OpenAndServe(const protocol::Request& request) {
    if (!store) {
        auto opened = std::make_unique<Store>(path, Store::Durability::Process);
        opened->SetFlag(protocol::kUseAds, useAds);
        // Kept only once the flag is set. If opening or setting it throws, `store` stays null and
        // the next call starts afresh.
        store = std::move(opened);
    }
    return Serve(*store, request, {kThisDevice, now()});
}

}  // namespace online
