/*
 * Translates the game's requests into JSON calls on a channel and checks the answers before
 * passing them on. A reader that meets a bad field throws, and the channel then runs the failure
 * handler given with the call. Flags take a further step: the worker stores them in a shared,
 * locked place, and `Activate` copies them to where `GetBool` looks.
 */
#include "online/client/StoreClients.h"

#include <fmt/core.h>

#include <algorithm>
#include <limits>
#include <mutex>

#include "online/client/Channel.h"

namespace online {
namespace {

using namespace protocol;

constexpr int kMaxInt = std::numeric_limits<int>::max();
/// The first day of the year 9999: any local time near it can still be shown.
constexpr std::int64_t kLatestTime = 253'370'764'800;

LeaderboardEntry ReadEntry(const Message& entry) {
    return {.userName = entry.Name("name"),
            .score = entry.Int("score", 0, kMaxInt),
            .time = static_cast<std::uint64_t>(entry.Number("time", 0, kLatestTime)),
            .rank = entry.Int("rank", 1, kMaxInt),
            .isMine = entry.Flag("mine")};
}

/// The fields that name a document, without braces.
std::string DocumentFields(const std::string& collection, const std::string& id) {
    // `dump` adds the quotes and escapes, so a name containing a quote can't break the JSON.
    // Without braces, the text fits into a larger object and also serves as the key of a write.
    return fmt::format(R"("collection":{},"id":{})", Json(FitName(collection)).dump(), Json(FitName(id)).dump());
}

}  // namespace

void StoreLeaderboard::Fetch(int rows, Reply<Entries> done) {
    rows = std::clamp(rows, 0, kMaxRows);
    const auto read = [rows, done](const Message& answer) {
        Entries entries;
        // The limit is one above the rows asked for: 11 for 10 rows.
        for (const Message& entry : answer.List("entries", rows + 1)) entries.push_back(ReadEntry(entry));
        done(std::move(entries));
    };
    // The reply carries only entries, so a failed call leaves `done` uncalled.
    store->Ask({kGetBoard, Json{{"rows", rows}}.dump()}, read, [](const Outcome&) {});
}

void StoreLeaderboard::Upload(const std::string& userName, int score, Reply<Outcome> done) {
    // A negative score is sent as 0, the lowest that `ReadEntry` accepts.
    store->Tell({kPutEntry, Json{{"name", FitName(userName)}, {"score", std::max(score, 0)}}.dump()}, done);
}

void StoreDocuments::Set(const std::string& collection, const std::string& id, std::string json, Reply<Outcome> done) {
    const std::string document = DocumentFields(collection, id);
    // `json` goes in as it stands, so it must already be valid JSON. With the fields as key, a
    // newer write replaces a waiting one to the same document, whose `done` is then never called.
    store->Tell({kPutDocument, fmt::format(R"({{{},"document":{}}})", document, json)}, done, document);
}

void StoreDocuments::Get(const std::string& collection, const std::string& id, Reply<Snapshot> done) {
    const auto read = [done](const Message& answer) {
        // A document that doesn't exist is a success without content, which callers can tell from
        // a failed call.
        done({Outcome::Success(), answer.Flag("exists") ? std::optional(answer.Object("document")) : std::nullopt});
    };
    store->Ask({kGetDocument, '{' + DocumentFields(collection, id) + '}'}, read,
               [done](const Outcome& failure) { done({failure}); });
}

/// Written by the worker, and read in the frame loop.
struct StoreConfig::Fetched {
    std::mutex mutex;
    Flags flags;
};

StoreConfig::StoreConfig(std::shared_ptr<Channel> store)
    : store(std::move(store)), fetched(std::make_shared<Fetched>()) {}

void StoreConfig::Fetch(Reply<FetchStatus> done) {
    const auto read = [fetched = fetched, done](const Message& answer) {
        Flags flags;
        // Gathered in a local map first, so a bad flag halfway through leaves the earlier flags
        // untouched.
        for (const Message& flag : answer.List("flags", kMaxFlags)) flags[flag.Name("name")] = flag.Flag("value");
        const std::scoped_lock lock(fetched->mutex);
        fetched->flags = std::move(flags);
        done(FetchStatus::Success);
    };
    store->Ask({kGetFlags}, read, [done](const Outcome&) { done(FetchStatus::Failure); });
}

void StoreConfig::Activate(Reply<> done) {
    const std::scoped_lock lock(fetched->mutex);
    // A copy, so a later fetch can't change the flags in use until the next `Activate`. That is
    // also why `GetBool` needs no lock.
    active = fetched->flags;
    done();
}

bool StoreConfig::GetBool(std::string_view key) const {
    const auto flag = active.find(key);
    // An unknown flag, or one asked for before any activation, counts as false.
    return flag != active.end() && flag->second;
}

// The fixed key lets at most one check wait on a worker's queue; a newer one takes its place, and
// the older is never answered.
void PingProbe::Check(Reply<Outcome> done) { target->Ping(done, "newest"); }

}  // namespace online
