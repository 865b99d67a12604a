#pragma once

/// What lies over what on the screen: the orders of the canvases that all modes share. A mode's own display and
/// panels go between `kJoystick` and `kCountdown`.
namespace content::screen_order {

inline constexpr int kJoystick = -10;
inline constexpr int kDisplay = 0;
inline constexpr int kPopups = 50;
/// Rewards fly over the panel that has paid them.
inline constexpr int kRewards = 700;
inline constexpr int kCountdown = 800;
inline constexpr int kConnectivity = 900;
inline constexpr int kSaveNotices = 950;
inline constexpr int kQuitQuestion = 970;
inline constexpr int kAdCard = 1000;

}  // namespace content::screen_order
