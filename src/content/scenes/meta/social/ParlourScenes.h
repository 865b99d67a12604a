#pragma once

/// The two quiet scenes beside the hotel. Both are set in its parlour, and lead back to it.
namespace content {

/// "Profile": the player's statistics.
void BuildProfile();
/// "Room": the chat room that the player has entered.
void BuildRoom();

}  // namespace content
