/*
 * Turns the progress structs into one JSON document and reads the totals back. Each to_json writes
 * its own level and the library recurses through the maps, so a zone's rooms become an object
 * keyed by the map's names. Reading is narrower than writing: ReadTotals leaves `hotels` as it
 * was.
 */
#include "foundation/services/CloudCopy.h"

#include <nlohmann/json.hpp>

#include <limits>

namespace foundation::cloud {

using Json = nlohmann::json;

// The JSON library finds these by name.
static void to_json(Json& json, const Cleaner& cleaner) {
    json = {{"id", cleaner.id}, {"isUnlocked", cleaner.isUnlocked}, {"money", cleaner.money}};
}

static void to_json(Json& json, const Room& room) {
    // Room has no field for purchaseAmountUpgrade, so the key is written with a null.
    json = {{"id", room.id},       {"isUnlocked", room.isUnlocked},         {"level", room.level},
            {"money", room.money}, {"purchaseAmount", room.purchaseAmount}, {"purchaseAmountUpgrade", nullptr}};
}

static void to_json(Json& json, const Zone& zone) {
    json = {{"id", zone.id},
            {"isUnlocked", zone.isUnlocked},
            {"purchaseAmount", zone.purchaseAmount},
            {"cleaners", zone.cleaners},
            {"rooms", zone.rooms}};
}

static void to_json(Json& json, const Hotel& hotel) { json = {{"id", hotel.id}, {"zones", hotel.zones}}; }

std::string User::CreateDictionary() const {
    return Json{{"exp", exp}, {"level", level}, {"cash", cash}, {"hotels", hotels}}.dump();
}

bool User::ReadTotals(std::string_view json) {
    // With exceptions off, malformed text gives a discarded value. It contains no field, so the
    // loop refuses it just like a document that lacks one.
    const Json document = Json::parse(json, nullptr, false);
    for (const char* field : {"cash", "exp", "level"}) {
        if (!document.contains(field) || !document[field].is_number_integer()) return false;
        // Compared as a real, because the largest unsigned numbers would wrap too.
        const auto number = document[field].get<double>();
        // For example, 3000000000 is a valid JSON integer but lies above 2147483647, so the
        // document is refused.
        if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max()) return false;
    }
    // Assigned only once all three fields have passed, so that a refusal cannot leave a mixture of
    // old and new totals.
    cash = document["cash"];
    exp = document["exp"];
    level = document["level"];
    return true;
}

}  // namespace foundation::cloud
