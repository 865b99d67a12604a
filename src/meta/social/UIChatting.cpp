/*
 * Runs the room list and the passage between it and a room. Creating or entering a name records it
 * in a set that lasts for the run, then joins the lobby again to get a fresh list, of which only
 * the recorded rooms are shown. Clicking a listed room joins it and loads the room's scene, which
 * reads the name back from the lobby.
 */
#include "meta/social/UIChatting.h"

#include <algorithm>
#include <set>

#include "engine/Log.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextInput.h"
#include "meta/ForTheRun.h"
#include "online/Services.h"

namespace meta {
namespace {

/// Outlives the panel, so that a room is still listed when the player comes back from it.
class KnownRooms : public ForTheRun<KnownRooms> {
public:
    /// A set, so that a name given twice, by creating or entering it, doesn't list its room twice.
    std::set<std::string> nameRooms;
};

online::Lobby& Lobby() { return *online::Services::Get().lobby; }

}  // namespace

void ConnectToSever::OnFirstFrame() {
    // The connection outlives the scene, and an established one doesn't emit `connected` again, so
    // waiting for the signal here would never join the lobby.
    if (Lobby().IsConnected()) return Lobby().JoinLobby();
    Lobby().connected.Connect(this, &ConnectToSever::OnConnectedToMaster);
    Lobby().Connect();
}

void ConnectToSever::OnConnectedToMaster() {
    Lobby().JoinLobby();
    engine::log::Info("Connected to the lobby.");
}

void ChatItem::SetRoom(const online::RoomInfo& room) { text->Set(room.name); }

void ChatItem::OnClick() {
    // The lobby sets its current room during this call, so the name is there when RoomVisit is
    // created in the next scene.
    Lobby().JoinRoom(text->Value());
    engine::Scenes::Load("Room");
}

void UIChatting::OnCreate() { Lobby().roomListUpdated.Connect(this, &UIChatting::OnRoomListUpdate); }

void UIChatting::OnRoomListUpdate(const std::vector<online::RoomInfo>& rooms) {
    // A list that comes too early is dropped, not kept for later.
    if (engine::Time::Now() < nextUpdateTime) return;
    nextUpdateTime = engine::Time::Now() + timeBetweenUpdates;
    SpawnRoom(rooms);
}

void UIChatting::SpawnRoom(const std::vector<online::RoomInfo>& rooms) {
    for (Object* listed : holderRoom->Children()) listed->Destroy();
    noRooms->SetActive(true);
    for (const online::RoomInfo& room : rooms) {
        if (!KnownRooms::Instance()->nameRooms.contains(room.name)) continue;
        roomPrefab.Instantiate({.parent = holderRoom.Get()}).Require<ChatItem>().SetRoom(room);
        noRooms->SetActive(false);
    }
    // An empty `sought` means that no search is under way, so no message is shown.
    const bool isMissing = !sought.empty() && std::ranges::count(rooms, sought, &online::RoomInfo::name) == 0;
    textNotFound->Set(isMissing ? "There is no room called " + sought : "");
}

void UIChatting::CreateRoom() {
    const std::string name = ipCreateRoom->Value();
    if (name.empty() || !Lobby().IsConnected()) return;
    sought.clear();
    Lobby().CreateRoom(name);
    KnownRooms::Instance()->nameRooms.insert(name);
    uiCreateRoom->SetActive(false);
    // Joining again makes the lobby report its next list even if nothing in it has changed. It
    // comes after the creation request, so that the list is asked for later than the room.
    Lobby().JoinLobby();
}

void UIChatting::JoinRoom() {
    const std::string name = ipJoinRoom->Value();
    if (name.empty()) return;
    uiJoinRoom->SetActive(false);
    // This only looks the room up: the next list either shows its button or reports it missing.
    // The player enters by clicking the button.
    sought = name;
    KnownRooms::Instance()->nameRooms.insert(name);
    Lobby().JoinLobby();
}

void UIChatting::Close() {
    sought.clear();
    textNotFound->Set("");
    uiCreateRoom->SetActive(false);
    uiJoinRoom->SetActive(false);
    UICtrl::Close();
}

void RoomVisit::OnCreate() { roomName->Set(Lobby().CurrentRoom()); }

void RoomVisit::OnSceneChange(const engine::SceneChange&) { Lobby().LeaveRoom(); }

}  // namespace meta
