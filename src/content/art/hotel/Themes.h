#pragma once

#include <span>

#include "content/art/Modelling.h"

/// What makes each part of the hotel look like itself.
namespace content::themes {

/// Walls face away from the sun, so their paper shines a little to keep its colour.
constexpr Surface Wallpaper(Surface paper) {
    paper.glow = 0.4f;
    return paper;
}

/// The floor, carpet and walls of a hall.
struct Decor {
    Surface floor;
    Surface carpet;
    Surface wall;

    constexpr Decor(Surface floor, Surface carpet, Surface paper)
        : floor(floor), carpet(carpet), wall(Wallpaper(paper)) {}
};

/// The lobby and the first wing are redecorated at every even hotel level, in this order.
std::span<const Decor> LobbyDecors();

/// A wing gives each room of a zone a hue of its own, so there are as many as the floor plan's rooms per zone.
inline constexpr std::size_t kRoomHues = 4;

struct Wing {
    const char* name;
    /// The emoji on its pad.
    const char* emblem;
    Decor decor;
    Color trim;
    std::array<palette::Hue, kRoomHues> rooms;
    /// The showpiece of its lounge, about 2 across.
    Model centrepiece;
    /// Stands along its halls, about 0.6 across.
    Model ornament;
};

/// A wing for each zone of the floor plan.
inline constexpr int kWingCount = 9;

/// Zones 0 to kWingCount - 1.
Wing WingOf(int zone);

}  // namespace content::themes
