/*
 * Answers the calls of the protocol. Serve looks the call up in a table of routes, checks the
 * device and the size, parses the body and hands it on as a Call to the route's function, which
 * reads its arguments, asks the store if it needs to and builds the JSON answer. A BadMessage
 * thrown while parsing or serving becomes a 400; other exceptions go on to whoever called Serve.
 */
#include "online/store/Calls.h"

#include <fmt/core.h>

#include <algorithm>
#include <limits>

#include "online/store/Message.h"
#include "online/store/Store.h"

namespace online {
namespace {

using namespace protocol;

struct Call {
    Store& store;
    Message arguments;
    const Caller& caller;

    /// A name that identifies something, and so can't be empty.
    std::string Key(const char* field) const {
        std::string key = arguments.Name(field);
        if (key.empty()) throw BadMessage(fmt::format("\"{}\" must not be empty", field));
        return key;
    }
};

Answer Success(const Json& body = {{"ok", true}}) { return {200, body.dump()}; }

Answer Ping(const Call&) { return Success({{"service", kServiceName}}); }

Answer GetFlags(const Call& call) {
    Json flags = Json::array();
    for (const auto& [name, value] : call.store.Flags()) flags.push_back({{"name", name}, {"value", value}});
    return Success({{"flags", flags}});
}

Answer GetBoard(const Call& call) {
    Json entries = Json::array();
    for (const LeaderboardEntry& entry :
         call.store.Board(call.caller.device, call.arguments.Int("rows", 0, kMaxRows))) {
        entries.push_back({{"name", entry.userName},
                           {"score", entry.score},
                           {"time", entry.time},
                           {"rank", entry.rank},
                           {"mine", entry.isMine}});
    }
    return Success({{"entries", entries}});
}

Answer PutEntry(const Call& call) {
    const std::string name = call.arguments.Name("name");
    // A score of -1, or one too large for an int, throws here, before the store is asked.
    const int score = call.arguments.Int("score", 0, std::numeric_limits<int>::max());
    // The time comes from the Caller, so nothing in the arguments can set it.
    call.store.PutEntry(call.caller.device, name, score, call.caller.time);
    return Success();
}

Answer ListRooms(const Call& call) {
    Json rooms = Json::array();
    for (const std::string& name : call.store.Rooms()) rooms.push_back({{"name", name}});
    return Success({{"rooms", rooms}});
}

Answer CreateRoom(const Call& call) {
    const bool isNew = call.store.CreateRoom(call.caller.device, call.Key("name"), call.caller.time);
    return isNew ? Success() : Refusal(409, "there is a room of that name already");
}

Answer JoinRoom(const Call& call) {
    const bool exists = call.store.JoinRoom(call.Key("name"), call.caller.time);
    return exists ? Success() : Refusal(404, "there is no room of that name");
}

Answer GetDocument(const Call& call) {
    const auto json = call.store.Document(call.caller.device, call.Key("collection"), call.Key("id"));
    // The stored text is parsed so that it goes out as an object inside the answer, not as a
    // quoted string. A missing document is a success too, with exists false.
    return json ? Success({{"exists", true}, {"document", ParseObject(*json)}}) : Success({{"exists", false}});
}

Answer PutDocument(const Call& call) {
    const std::string json = call.arguments.Object("document");
    const bool fits = call.store.PutDocument(call.caller.device, call.Key("collection"), call.Key("id"), json);
    return fits ? Success() : Refusal(409, "this device has too many documents");
}

// A route that gives only its name and function is a read and needs a device. One that writes must
// say false, or IsRead would report it as a read.
struct Route {
    std::string_view call;
    Answer (*serve)(const Call&);
    bool isRead = true;
    bool needsDevice = true;
};

constexpr Route kRoutes[] = {
    {kPing, Ping, true, false},
    {kGetFlags, GetFlags, true, false},
    {kGetBoard, GetBoard},
    {kPutEntry, PutEntry, false},
    {kListRooms, ListRooms},
    {kCreateRoom, CreateRoom, false},
    {kJoinRoom, JoinRoom, false},
    {kGetDocument, GetDocument},
    {kPutDocument, PutDocument, false},
};

}  // namespace

// The first check that fails decides: an unknown call gets 404 even without a device, and too
// large a body is refused before it is parsed.
Answer Serve(Store& store, const Request& request, const Caller& caller) {
    const Route* route = std::ranges::find(kRoutes, request.call, &Route::call);
    if (route == std::end(kRoutes)) return Refusal(404, "there is no such call");
    if (route->needsDevice && caller.device.empty()) return Refusal(401, "a device token is needed");
    if (request.body.size() > kMaxRequestBytes) return Refusal(413, "the body is too large");
    try {
        // Message keeps a pointer to this object, so it must last until serve returns.
        const Json arguments = ParseObject(request.body);
        return route->serve({store, Message(arguments), caller});
    } catch (const BadMessage& error) {
        return Refusal(400, error.what());
    }
}

Answer Refusal(int status, std::string_view reason) { return {status, Json{{"error", reason}}.dump()}; }

bool IsRead(std::string_view call) {
    const Route* route = std::ranges::find(kRoutes, call, &Route::call);
    // An unknown call may count as a read because Serve refuses it before touching the store.
    return route == std::end(kRoutes) || route->isRead;
}

}  // namespace online
