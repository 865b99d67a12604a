#pragma once

#include "engine/scene/Template.h"
#include "foundation/ui/BaseButton.h"
#include "foundation/ui/UICtrl.h"
#include "meta/Vocabulary.h"

namespace online {
struct RoomInfo;
}

namespace meta {

/// Connects to the lobby service, unless that has been done, and joins its lobby.
class ConnectToSever : public Component {
    void OnFirstFrame() override;
    void OnConnectedToMaster();
};

/// A room's button in the list. It joins the room and goes there.
class ChatItem : public foundation::BaseButton {
public:
    Ref<engine::Text> text;

    void SetRoom(const online::RoomInfo& room);

private:
    void OnClick() override;
};

/// Lists the rooms that the player has created or entered by name during this run.
class UIChatting : public foundation::UICtrl {
public:
    /// Its root carries a ChatItem.
    engine::Template roomPrefab;
    Ref<Object> holderRoom;
    /// Shown while no room is listed.
    Ref<Object> noRooms;
    /// Says so when the room last asked for doesn't exist.
    Ref<engine::Text> textNotFound;
    /// The two dialogs, and their fields.
    Ref<Object> uiCreateRoom;
    Ref<engine::TextInput> ipCreateRoom;
    Ref<Object> uiJoinRoom;
    Ref<engine::TextInput> ipJoinRoom;
    float timeBetweenUpdates = 1.5f;

    void CreateRoom();
    void JoinRoom();
    /// Forgets the answer to the last search, and any dialog left open.
    void Close() override;

private:
    void OnCreate() override;
    void OnRoomListUpdate(const std::vector<online::RoomInfo>& rooms);
    void SpawnRoom(const std::vector<online::RoomInfo>& rooms);

    double nextUpdateTime = 0;
    std::string sought;
};

/// Shows the name of the room that the player is in, and leaves it with the scene.
class RoomVisit : public Component {
public:
    Ref<engine::Text> roomName;

private:
    void OnCreate() override;
    void OnSceneChange(const engine::SceneChange& change) override;
};

}  // namespace meta
