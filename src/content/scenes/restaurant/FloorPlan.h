#pragma once

#include <array>

#include "content/scenes/shared/Area.h"

/// Where everything in the restaurant stands. On the screen +x is to the left and -z is up:
///
///     casks     | kitchen         | stage
///     towers    | dishes, menu    | dance floor
///     bar       | six tables      | washroom
///     (garden)  | desk            | lounge
///               quay and ferries
///
/// The middle column holds all that a guest's meal needs, and fits the width of a portrait screen.
namespace content::restaurantscene::plan {

inline constexpr float kBack = -15.2f;
inline constexpr float kFront = 10.4f;
inline constexpr float kDoorHalfWidth = 2.3f;

inline constexpr Area kHall{{-5.8f, -8.3f}, {5.8f, kFront}};
/// The lane along the dishes and the towers.
inline constexpr Area kServery{{kHall.min.x, -10.5f}, {10.7f, kHall.min.y}};
inline constexpr Area kKitchen{{kHall.min.x, kBack}, {3.1f, kServery.min.y}};
inline constexpr Area kBrewery{{kKitchen.max.x, kBack}, {kServery.max.x, kServery.min.y}};
inline constexpr Area kTaproom{{kHall.max.x, kHall.min.y}, {kBrewery.max.x, 2.6f}};
inline constexpr Area kShowroom{{-12.4f, -13.8f}, {kHall.min.x, -1.2f}};
inline constexpr Area kWashroom{{kShowroom.min.x, kShowroom.max.y}, {kHall.min.x, 4.8f}};
inline constexpr Area kLounge{{kShowroom.min.x, kWashroom.max.y}, {kHall.min.x, kFront}};
inline constexpr Area kGarden{{kHall.max.x, kTaproom.max.y}, {kTaproom.max.x, kFront}};
inline constexpr Area kQuay{{kLounge.min.x, kFront}, {kGarden.max.x, 15.2f}};
/// As far as the widest window sees.
inline constexpr Area kWorld{{-40, -42}, {40, 34}};

/// Beside the aisle on the bar's side, so that a portrait screen shows the bar's pad, the first that a new player buys,
/// beside the avatar.
inline constexpr Vec3 kPlayerStart{1.2f, 0, -3.0f};

/// From a station to the circle in front of it.
inline constexpr Vec3 kInFront{0, 0, 1.25f};
inline constexpr float kStationPitch = 1.5f;
/// The dishes run to the right from the gap that leads to the casks, and the beers to the left.
constexpr Vec3 DishStation(int index) { return {2.25f - kStationPitch * float(index), 0, kKitchen.max.y}; }
constexpr Vec3 TowerStation(int index) { return {5.2f + kStationPitch * float(index), 0, kBrewery.max.y}; }
constexpr Vec3 CaskStation(int index) { return {TowerStation(index).x, 0, kBack + 0.75f}; }
/// As many as fit between the gap to the casks and the menu board, and between the hall and the return tub.
inline constexpr int kDishStations = 4;
inline constexpr int kTowerStations = 3;
inline constexpr Vec3 kMenuBoard{-3.7f, 0, kKitchen.max.y};
inline constexpr Vec3 kFridge{-5.1f, 0, kKitchen.max.y};
inline constexpr Vec3 kReturnTub{9.75f, 0, kBack + 0.75f};

/// In the order in which they are bought: the nearest to the kitchen first.
inline constexpr std::array<Vec3, 6> kTables{
    {{2.6f, 0, -5.0f}, {-2.6f, 0, -5.0f}, {2.6f, 0, -0.95f}, {-2.6f, 0, -0.95f}, {2.6f, 0, 3.1f}, {-2.6f, 0, 3.1f}}};

/// The middle of the counter, which runs along z.
inline constexpr Vec3 kBar{7.6f, 0, -3.3f};
inline constexpr Vec3 kBarPad{5.4f, 0, kBar.z};
inline constexpr Vec3 kBarCash{6.9f, 0, 0.8f};

inline constexpr Vec3 kDesk{0, 0, 7.5f};
inline constexpr Vec3 kDeskPlace{-0.45f, 0, 6.45f};
inline constexpr Vec3 kReceptionist{0.6f, 0, 6.65f};
inline constexpr int kQueueLength = 5;
constexpr Vec3 QueuePlace(int index) { return {0, 0, 8.6f + 1.4f * float(index)}; }
inline constexpr Vec3 kArrivalFerry{3.5f, 0, 18.3f};
inline constexpr Vec3 kDepartureFerry{-3.5f, 0, 18.3f};

// Workers are hired where they will wait.
inline constexpr Vec3 kReceptionistPad{2.7f, 0, 6.7f};
inline constexpr Vec3 kBarmanPost{8.95f, 0, kBar.z};
inline constexpr std::array<Vec3, 2> kWaiterPosts{{{4.85f, 0, -7.2f}, {-4.85f, 0, -7.2f}}};
inline constexpr std::array<Vec3, 2> kCleanerPosts{{{4.85f, 0, 1.0f}, {-4.85f, 0, -3.6f}}};

inline constexpr Vec3 kStage{-9.1f, 0, -11.0f};
inline constexpr Vec3 kDanceFloor{kStage.x, 0, -6.5f};
inline constexpr Vec3 kShowPad{-7.3f, 0, -3.45f};
inline constexpr Vec3 kShowCash{-9.9f, 0, -3.45f};

/// Between these two z the washroom opens to the hall.
inline constexpr Vec2 kWashroomDoor{0.9f, 3.3f};
inline constexpr std::array<Vec3, 2> kSofas{{{-7.4f, 0, 5.5f}, {-10.6f, 0, 5.5f}}};

}  // namespace content::restaurantscene::plan
