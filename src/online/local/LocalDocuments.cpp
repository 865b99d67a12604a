/*
 * Reads the whole file anew at each call; Set then replaces it whole with the change made.
 * Standard exceptions on the way become a failed outcome.
 */
#include "online/local/LocalDocuments.h"

#include <nlohmann/json.hpp>

#include "engine/storage/Files.h"

namespace online {
namespace {

using Json = nlohmann::json;

/// The documents are only ever copies, so a file that makes no sense counts as an empty one.
Json ReadAll(const std::string& path) {
    if (!engine::files::Exists(path)) return Json::object();
    // With exceptions off, a syntax error gives a discarded value, which is no object either.
    Json all = Json::parse(engine::files::Read(path), nullptr, false);
    return all.is_object() ? all : Json::object();
}

}  // namespace

void LocalDocuments::Set(const std::string& collection, const std::string& id, std::string json, Reply<Outcome> done) {
    try {
        Json all = ReadAll(path);
        if (!all[collection].is_object()) all[collection] = Json::object();
        // A document that doesn't parse throws here, before the file is touched.
        all[collection][id] = Json::parse(json);
        engine::files::Replace(path, all.dump());
        done(Outcome::Success());
    } catch (const std::exception& error) {
        done(Outcome::Failure(error.what()));
    }
}

void LocalDocuments::Get(const std::string& collection, const std::string& id, Reply<Snapshot> done) {
    try {
        Json all = ReadAll(path);
        Snapshot snapshot{Outcome::Success()};
        // A missing collection comes out as null, which contains nothing, and is added only to
        // this copy. The outcome is still a success.
        if (all[collection].contains(id)) snapshot.json = all[collection][id].dump();
        done(snapshot);
    } catch (const std::exception& error) {
        done({Outcome::Failure(error.what())});
    }
}

}  // namespace online
