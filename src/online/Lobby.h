#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Signal.h"
#include "online/Reply.h"

namespace online {

/// A room of the lobby. Its name was typed by some player: draw it as plain text.
struct RoomInfo {
    std::string name;

    bool operator==(const RoomInfo&) const = default;
};

/// Named rooms that players create and enter. While the lobby is joined it keeps looking at the list of rooms.
class Lobby : public engine::Component {
public:
    using Rooms = std::vector<RoomInfo>;

    /// Lists come at least this far apart, so a listener that accepts one every 1.5 s misses none.
    static constexpr double kSecondsBetweenLists = 1.6;
    static constexpr double kSecondsBetweenPolls = 4;

    engine::Signal<> connected;
    /// The whole list, without the rooms that have gone: after each `JoinLobby`, and then whenever it has changed.
    engine::Signal<const Rooms&> roomListUpdated;

    bool IsConnected() const { return isConnected; }
    /// Tries until it succeeds, which `connected` then says. The connection outlives the scene.
    void Connect();

    /// A change of scene leaves the lobby, so each scene that lists rooms joins it, connected before or not.
    void JoinLobby();

    /// Nothing happens if there is a room of that name already.
    void CreateRoom(const std::string& name);
    void JoinRoom(const std::string& name);
    void LeaveRoom() { currentRoom.clear(); }
    /// Set as soon as the join has been asked for; empty outside a room.
    const std::string& CurrentRoom() const { return currentRoom; }

private:
    void OnUpdate() override;
    void OnSceneChange(const engine::SceneChange& change) override;
    void AskToConnect();
    void AskForList();
    void OnConnected(const Outcome& outcome);
    void OnListed(const std::optional<Rooms>& rooms, int join);
    void EndPoll();

    bool wantsConnection = false;
    bool isConnected = false;
    bool isInLobby = false;
    bool isAsking = false;
    /// Counts the calls of `JoinLobby`, to tell a list that was asked for before the last one.
    int joins = 0;
    double nextPoll = 0;
    double nextList = 0;
    std::optional<Rooms> lastList;
    std::string currentRoom;
};

}  // namespace online
