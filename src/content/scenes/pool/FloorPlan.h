#pragma once

#include <array>

#include "content/art/hotel/RoomLayout.h"
#include "content/scenes/shared/Area.h"

/// Where everything in the resort stands, in metres. The camera looks toward -z and +x is to its left:
///
///         zone 2      pump  stage  pump  stones saunas    ~
///         zone 1     beds   pool   beds     benches  -- ferry home
///                    shelf         towels   mud baths     ~
///         huts           desk               pumps         ~
///         beach         queue    pond       thieves' tent ~
///         ~ ~ ~ ~ ~ ~ ~ ferry ~ ~ ~ ~ ~ ~ ~ ~ ~ ~ ~ ~ ~ ~ ~
///
/// Guests go round clockwise. Whatever is tall stands at the back of its part, where it hides nothing.
namespace content::poolscene::plan {

/// As far as the camera ever sees.
inline constexpr Area kWorld{{-46, -52}, {42, 34}};
inline constexpr Area kIsland{{-23.5f, -52}, {42, 14.8f}};
/// Where the player may go, besides the annex.
inline constexpr Area kGrounds{{-20.8f, -21}, {21, 14}};
inline constexpr Area kDeck{{-20.8f, -21}, {21, 7.4f}};

inline constexpr Vec3 kPlayerStart{-0.6f, 0, -0.8f};
inline constexpr Vec3 kArrivalFerry{0, 0, 19.0f};
inline constexpr Vec3 kDepartureFerry{-27.6f, 0, -13.1f};
inline constexpr Vec3 kThievesTent{-16.5f, 0, 11.5f};
inline constexpr float kJettyWidth = 2.2f;

// Reception.

inline constexpr Vec3 kDesk{0, 0, 4.2f};
inline constexpr float kDeskWidth = 3.5f;
inline constexpr Vec3 kDeskStaffSide{0, 0, 3.1f};
inline constexpr Vec3 kDeskCash{-3.1f, 0, 4.1f};
inline constexpr std::array<Vec3, 2> kReceptionistPads{{{2.95f, 0, 2.4f}, {2.95f, 0, 4.25f}}};
inline constexpr std::array<Vec3, 4> kDeskQueue{{{0, 0, 5.5f}, {0, 0, 7.3f}, {0, 0, 9.1f}, {0, 0, 10.9f}}};

// Changing.

inline constexpr std::array<Vec3, 3> kHuts{{{9.7f, 0, 0.6f}, {13.8f, 0, 0.6f}, {17.9f, 0, 0.6f}}};
inline constexpr std::array<Vec3, 4> kHutQueue{{{12.4f, 0, 5.6f}, {10.2f, 0, 5.6f}, {8.0f, 0, 5.6f}, {5.8f, 0, 5.6f}}};

// The pool.

inline constexpr Area kWater{{-2.75f, -14.4f}, {2.75f, -6.6f}};
inline constexpr int kLanes = 5;
inline constexpr Vec3 kTowelShelf{4.4f, 0, -1.9f};
inline constexpr std::array<Vec3, 4> kPoolQueue{{{6.9f, 0, 0.7f}, {4.9f, 0, 0.9f}, {7.1f, 0, 2.8f}, {5.1f, 0, 3.0f}}};
inline constexpr std::array<Vec3, 6> kSunbeds{{{5.8f, 0, -6.9f},
                                               {-5.8f, 0, -6.9f},
                                               {5.8f, 0, -10.9f},
                                               {-5.8f, 0, -10.9f},
                                               {5.8f, 0, -14.9f},
                                               {-5.8f, 0, -14.9f}}};
/// Where the pad that opens the pool lies, short of the water.
inline constexpr Vec3 kPoolPad{0, 0, -4.9f};
inline constexpr Vec3 kStage{0, 0, -19.5f};
inline constexpr Vec3 kMusicPad{0, 0, -17.0f};

// The spa.

inline constexpr Area kMudGarden{{-20.8f, -7.0f}, {-9.8f, 7.4f}};
inline constexpr std::array<Vec3, 4> kMudBaths{
    {{-13.2f, 0, -0.6f}, {-13.2f, 0, -4.8f}, {-16.8f, 0, -0.6f}, {-16.8f, 0, -4.8f}}};
inline constexpr std::array<Vec3, 5> kMudQueue{
    {{-10.6f, 0, -7.7f}, {-11.8f, 0, -7.7f}, {-13.0f, 0, -7.7f}, {-14.2f, 0, -7.7f}, {-15.4f, 0, -7.7f}}};
/// The pad that opens the mud garden, before its barriers.
inline constexpr Vec3 kMudGardenPad{-8.3f, 0, -2.8f};
inline constexpr std::array<Vec3, 2> kSneakPoints{{{-10.5f, 0, 0.2f}, {-10.5f, 0, -4.2f}}};
inline constexpr Area kSaunaYard{{-20.8f, -21}, {-8.6f, -8.6f}};
inline constexpr std::array<Vec3, 3> kSaunas{{{-10.8f, 0, -17.6f}, {-14.8f, 0, -17.6f}, {-18.8f, 0, -17.6f}}};
inline constexpr std::array<Vec3, 4> kSaunaBenches{
    {{-10.2f, 0, -11.2f}, {-13.1f, 0, -11.2f}, {-16.0f, 0, -11.2f}, {-18.9f, 0, -11.2f}}};
/// Two in the mud garden and two by the stage. The tutorial's first leak stops the mud, and its second keeps the
/// saunas cold: that one stands by the stone store, where the player goes next.
inline constexpr std::array<Vec3, 4> kPumps{
    {{-11.6f, 0, 4.6f}, {-5.4f, 0, -19.6f}, {-18.4f, 0, 4.6f}, {5.4f, 0, -19.6f}}};

// Staff.

inline constexpr Vec3 kTowelStore{-4.2f, 0, -1.9f};
/// Next to the saunas, or their carrier cannot keep up.
inline constexpr Vec3 kStoneStore{-7.7f, 0, -18.4f};
/// A metre clear of the mat's plants: nearer, it would leave a gap that looks wide enough to pass and isn't.
inline constexpr Vec3 kBin{-9.3f, 0, 2.5f};

/// Where somebody rests between jobs, and the middle between the two pads that hire them.
struct Post {
    Vec3 rest;
    Vec3 pads;
};
inline constexpr std::array<Post, 2> kCarrierPosts{
    {{{-2.4f, 0, -1.5f}, {-6.3f, 0, 1.7f}}, {{-12.8f, 0, -13.6f}, {-6.3f, 0, 3.6f}}}};
inline constexpr std::array<Post, 2> kCleanerPosts{
    {{{0, 0, -5.2f}, {0, 0, -4.2f}}, {{-15.0f, 0, 3.6f}, {-15.0f, 0, 3.9f}}}};

inline constexpr Vec3 kPond{-5.4f, 0, 9.4f};
inline constexpr float kPondRadius = 2.0f;
/// In the sea, beside the arrival jetty.
inline constexpr Area kShallows{{-13, 16.0f}, {-5, 20.0f}};

/// Clear of every pad and place of work.
inline constexpr std::array<Vec3, 7> kItemPlaces{{{1.2f, 0, -1.4f},
                                                  {8.8f, 0, -3.3f},
                                                  {16.0f, 0, 5.4f},
                                                  {-8.8f, 0, -7.0f},
                                                  {-18.2f, 0, -8.7f},
                                                  {3.2f, 0, -16.9f},
                                                  {-14.2f, 0, 8.2f}}};

// The annex: a corridor with a room to either side, and behind those a soda room and a terrace; then the same again.

inline constexpr float kCorridorWidth = 3.0f;
/// Behind the terrace, where its thatch would hide the next rooms.
inline constexpr float kYardDepth = 1.7f;
inline constexpr Vec2 kZoneSize{kCorridorWidth + 2 * room::kSize.x, 2 * room::kSize.y + kYardDepth};
inline constexpr int kZoneCount = 2;
inline constexpr Area kAnnex{{9, -5.6f - kZoneCount* kZoneSize.y}, {9 + kZoneSize.x, -5.6f}};

}  // namespace content::poolscene::plan
