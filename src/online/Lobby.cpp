/*
 * Keeps a connection and a list of rooms up to date by polling the store. At most one ping or list
 * request is under way at a time, marked by `isAsking`, and each answer clears the mark and
 * schedules the next poll. Joining the lobby brings that poll forward and makes the next list
 * count as news.
 */
#include "online/Lobby.h"

#include "online/Services.h"
#include "online/client/Channel.h"

namespace online {
namespace {

using engine::Time;

Channel& Store() { return *Services::Get().store; }

void TellAboutRoom(std::string_view call, const std::string& name) {
    Store().Tell({call, Json{{"name", protocol::FitName(name)}}.dump()}, [](const Outcome&) {});
}

Lobby::Rooms ReadRooms(const Message& answer) {
    Lobby::Rooms rooms;
    for (const Message& room : answer.List("rooms", protocol::kMaxRooms)) rooms.push_back({room.Name("name")});
    return rooms;
}

}  // namespace

void Lobby::Connect() {
    wantsConnection = true;
    if (!isConnected && !isAsking) AskToConnect();
}

void Lobby::JoinLobby() {
    isInLobby = true;
    ++joins;
    // With no last list to compare with, the next one is emitted even if it is the same.
    lastList.reset();
    // Polls at once, unless a list was emitted too recently. After one at 10 s, a join at 10.5 s
    // asks at 11.6 s rather than waiting for the regular poll.
    nextPoll = nextList;
}

void Lobby::CreateRoom(const std::string& name) { TellAboutRoom(protocol::kCreateRoom, name); }

void Lobby::JoinRoom(const std::string& name) {
    currentRoom = name;
    TellAboutRoom(protocol::kJoinRoom, name);
}

void Lobby::OnSceneChange(const engine::SceneChange&) { isInLobby = false; }

void Lobby::OnUpdate() {
    if (isAsking || Time::Now() < nextPoll) return;
    if (isConnected && isInLobby) AskForList();
    if (!isConnected && wantsConnection) AskToConnect();
}

void Lobby::AskToConnect() {
    isAsking = true;
    Store().Ping(Reply<Outcome>(this, &Lobby::OnConnected));
}

void Lobby::OnConnected(const Outcome& outcome) {
    // Comes before the check, so that a failed ping is tried again after the usual pause.
    EndPoll();
    if (!outcome.ok) return;
    isConnected = true;
    nextPoll = nextList;
    connected.Emit();
}

void Lobby::AskForList() {
    isAsking = true;
    // The join count is captured by value when asking, so that OnListed can see whether JoinLobby
    // was called meanwhile.
    const Reply<std::optional<Rooms>> done(this, [this, join = joins](const auto& rooms) { OnListed(rooms, join); });
    Store().Ask(
        {protocol::kListRooms}, [done](const Message& answer) { done(ReadRooms(answer)); },
        [done](const Outcome&) { done(std::nullopt); });
}

void Lobby::OnListed(const std::optional<Rooms>& rooms, int join) {
    EndPoll();
    if (join != joins) {
        // It may lack the room for whose sake the lobby was joined again.
        nextPoll = nextList;
        return;
    }
    // No value means that the request failed; the last list then stands and the next poll tries
    // again.
    if (!rooms || !isInLobby || rooms == lastList) return;
    lastList = rooms;
    nextList = Time::Now() + kSecondsBetweenLists;
    roomListUpdated.Emit(*rooms);
}

void Lobby::EndPoll() {
    isAsking = false;
    nextPoll = Time::Now() + kSecondsBetweenPolls;
}

}  // namespace online
