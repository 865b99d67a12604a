#pragma once

#include "content/art/hotel/RoomLayout.h"
#include "content/scenes/shared/Area.h"

/// Where everything in the hotel stands, in metres. The camera looks toward -z and +x is to its left:
///
///         +------+------+------+
///         |  7   |  6   |  8   |      Each zone is a gallery along its front and a corridor from there to its back,
///         +------+------+------+      between two rows of rooms, then a lounge and a washroom. Only the middle zones
///         |  4   |  3   |  5   |      open onto the ones behind them.
///         +------+------+------+
///         |  1   |  0   |  2   |
///         +--+---+      +---+--+      z = 0
///            |travel lobby store| garage
///            +-------    ---yard
///                 street
namespace content::plan {

// Zones. Places are measured from the middle of a zone's front edge.

/// The wings, three to a row of the plan above. The last row may be short: its empty cells are lawn.
inline constexpr int kZoneCount = 9;
/// kZoneCount, unless a test builds the hotel with fewer to see that everything follows.
int ZoneCount();
/// Only before the scene is built.
void SetZoneCount(int zones);
/// Every zone has as many rooms, two to a row on either side of the corridor; the row after the last holds the lounge
/// and the washroom. The rows, the walls and the zone's depth follow from it.
inline constexpr int kRoomsPerZone = 4;
/// kRoomsPerZone, unless a test builds the hotel with another count to see that everything follows.
int RoomsPerZone();
/// Only before the scene is built.
void SetRoomsPerZone(int rooms);

inline constexpr float kHallWidth = 3.0f;
inline constexpr float kZoneHalfWidth = kHallWidth / 2 + room::kSize.x;
/// The row of the lounge and the washroom, after the rooms' rows.
inline int LoungeRow() { return (RoomsPerZone() + 1) / 2; }
inline float ZoneDepth() { return kHallWidth + float(LoungeRow() + 1) * room::kSize.y; }

/// 0 in the middle, 1 to the left and -1 to the right.
constexpr float ZoneColumn(int zone) { return zone % 3 == 0 ? 0.0f : zone % 3 == 1 ? 1.0f : -1.0f; }
constexpr int ZoneRow(int zone) { return zone / 3; }
inline Vec3 ZoneOrigin(int zone) {
    return {2 * kZoneHalfWidth * ZoneColumn(zone), 0, -ZoneDepth() * float(ZoneRow(zone))};
}
/// The zone through which this one is entered, and to which its pad belongs.
constexpr int ZoneBefore(int zone) { return zone % 3 == 0 ? zone - 3 : zone - zone % 3; }
/// The opening through which a zone is entered.
constexpr Vec3 ZoneGate(int zone) {
    return {-ZoneColumn(zone) * kZoneHalfWidth, 0, zone % 3 == 0 ? 0 : -kHallWidth / 2};
}
/// Where the wing beside the store is bought: in the store's far corner, against the wall that the wing lies behind.
/// The end of the first gallery on that side is the way from the corridor to the store and back, which the paper
/// lesson sends a beginner along, so no pad may lie there while it is locked.
inline constexpr Vec3 kStoreSideWingPad{-10.95f, 0, 1.0f};
/// In the zone before it, and clear of the strip that the wall in front of a gallery hides. The first zone's gallery
/// is open to the lobby, and a beginner who heads from the desk for a room is held up along the rooms' front: the pad
/// at the gallery's far end lies in its front corner, off that line, so that nobody stops on it by chance.
inline Vec3 ZonePad(int zone) {
    if (zone % 3 == 0) return {0, 0, -ZoneDepth() + 1.4f};
    if (ZoneRow(zone) > 0) return {ZoneColumn(zone) * (kZoneHalfWidth - 1.5f), 0, -1.95f};
    return ZoneColumn(zone) < 0 ? kStoreSideWingPad : Vec3(kZoneHalfWidth - 1.0f, 0, -1.1f);
}

/// The middle of the room-sized cell in a row, counted from the gallery, on one side of the corridor.
constexpr Vec3 Cell(int row, float side) {
    return {side * (kHallWidth + room::kSize.x) / 2, 0, -kHallWidth - room::kSize.y * (float(row) + 0.5f)};
}
constexpr float RoomSide(int id) { return id % 2 == 0 ? 1.0f : -1.0f; }
constexpr Vec3 RoomMiddle(int id) { return Cell(id / 2, RoomSide(id)); }
/// On the side of the store, where the paper comes from.
inline constexpr float kWashroomSide = -1;
inline Vec3 WashroomPlace() { return Cell(LoungeRow(), kWashroomSide); }
inline Vec3 LoungePlace() { return Cell(LoungeRow(), -kWashroomSide); }
/// With an odd count the last row has one room, on the side of the lounge, and the cell across the corridor is shut.
inline bool HasRoom(int row, float side) { return 2 * row + (side == RoomSide(0) ? 0 : 1) < RoomsPerZone(); }
inline constexpr std::array<Vec3, 3> kZoneBagPlaces{{{2.3f, 0, -1.4f}, {0, 0, -8.0f}, {0, 0, -12.8f}}};

// From the middle of a room or washroom whose door is toward -x: see `room::OnSide`.

inline constexpr Vec3 kRoomPad{-0.8f, 0, 0.35f};
inline constexpr Vec3 kRoomWaitPoint{-0.9f, 0, 1.5f};
/// These lie in the corridor, where the player can reach them while the room is taken.
inline constexpr Vec3 kRoomUpgradePad{-3.2f, 0, -0.5f};
inline constexpr Vec3 kRoomCash{-2.98f, 0, -1.8f};
inline constexpr Vec3 kRoomSign{-3.0f, 0, 1.7f};

inline constexpr float kCubicleWidth = 1.45f;
inline constexpr float kCubicleDepth = 2.0f;
/// Where a guest stands in each cubicle.
inline constexpr std::array<Vec3, 2> kCubicles{{{-0.08f, 0, -1.0f}, {1.37f, 0, -1.0f}}};
inline constexpr Vec3 kBasin{-1.48f, 0, -1.95f};
inline constexpr std::array<Vec3, 3> kWashroomQueue{{{1.5f, 0, 1.25f}, {0.65f, 0, 1.3f}, {-0.2f, 0, 1.35f}}};

inline constexpr Vec3 kCentrepiece{0.85f, 0, -1.05f};
inline constexpr Vec3 kCleaningCart{-1.25f, 0, -1.85f};
inline constexpr Vec3 kCleanerPost{-1.25f, 0, -1.0f};
inline constexpr Vec3 kCleanerPad{-1.25f, 0, 0.25f};

// The front of the house.

inline constexpr Area kLobby{{-6, 0}, {6, 9}};
inline constexpr float kEntranceHalfWidth = 2.2f;
inline constexpr Vec3 kPlayerStart{-2.2f, 0, 3.0f};
inline constexpr Vec3 kDesk{0, 0, 1.55f};
inline constexpr float kDeskWidth = 3.0f;
inline constexpr Vec3 kDeskStaffSide{0, 0, 0.15f};
inline constexpr Vec3 kReceptionist{0, 0, 0.55f};
inline constexpr Vec3 kDeskCash{3.4f, 0, 1.55f};
inline constexpr Vec3 kReceptionistPad{-3.1f, 0, 1.2f};
inline constexpr int kQueueLength = 6;
constexpr Vec3 QueuePlace(int index) { return {0, 0, 2.75f + 1.5f * float(index)}; }
/// They face the camera, as a guest who sits down does.
inline constexpr std::array<Vec3, 2> kSofas{{{3.7f, 0, 4.1f}, {-3.7f, 0, 4.1f}}};
inline constexpr std::array<Vec3, 4> kLobbyBagPlaces{
    {{2.2f, 0, 7.3f}, {-2.2f, 0, 7.3f}, {4.9f, 0, 2.6f}, {-4.9f, 0, 2.6f}}};

inline constexpr Area kTravelHall{{6, 0}, {13, 9}};
inline constexpr Vec3 kLift{8.0f, 0, 1.1f};
inline constexpr Vec3 kMapPad{11.0f, 0, 1.75f};
inline constexpr Vec3 kPoolEntrance{11.9f, 0, 3.9f};
/// In the outer wall, beside the entrance's pad.
inline constexpr Vec3 kPoolGate{kTravelHall.max.x, 0, kPoolEntrance.z};
inline constexpr float kPoolGateWidth = 2.0f;
inline constexpr Vec3 kCasinoPad{11.6f, 0, 7.6f};
inline constexpr std::array<Vec3, 3> kSpeedItems{{{6.4f, 0, 7.6f}, {7.9f, 0, 7.6f}, {9.4f, 0, 7.6f}}};

inline constexpr Area kStore{{-12, 0}, {-6, 5}};
inline constexpr Vec3 kPaperShelf{-8.7f, 0, 0.55f};
inline constexpr Vec3 kPaperPoint{-8.7f, 0, 1.7f};
/// By the way out to the yard, clear of the wing's pad in the far corner.
inline constexpr Vec3 kBin{-11.3f, 0, 4.4f};
inline constexpr std::array<Vec3, 2> kLoaderPosts{{{-11.2f, 0, 2.5f}, {-11.2f, 0, 3.7f}}};
inline constexpr std::array<Vec3, 2> kLoaderPads{{{-9.7f, 0, 3.5f}, {-7.7f, 0, 3.5f}}};

// Outside.

inline constexpr Area kYard{{-14.5f, 5}, {-6, 9}};
inline constexpr Area kForecourt{{-14.5f, 9}, {13, 12.8f}};
inline constexpr Area kStreet{{-40, 12.8f}, {40, 18.2f}};
/// Guests step out of one coach and into the other.
inline constexpr Vec3 kArrivalCoach{5.4f, 0, 14.1f};
inline constexpr Vec3 kDepartureCoach{-5.8f, 0, 14.1f};

/// The side street that ends in the ramp of the underground car park.
inline constexpr Area kLane{{-17.3f, 8.6f}, {-14.5f, 34}};
inline constexpr Area kRamp{{-17.3f, 0.3f}, {-14.5f, 8.6f}};
inline constexpr float kRampDegrees = 10;
inline constexpr float kLaneMiddle = -15.9f;
inline constexpr float kGarageFront = 4.0f;
inline constexpr Vec3 kCarStart{kLaneMiddle, 0, 25};
inline constexpr std::array<Vec3, 2> kCarQueue{{{kLaneMiddle, 0, 8.6f}, {kLaneMiddle, 0, 11.4f}}};
inline constexpr Vec3 kCarEnd{kLaneMiddle, -1.25f, 1.5f};
inline constexpr Vec3 kGatePost{-14.35f, 0, 7.0f};
inline constexpr Vec3 kGateControl{-13.2f, 0, 7.3f};
inline constexpr Vec3 kSlotSign{-13.2f, 0, 5.35f};
inline constexpr Vec3 kParkingCash{-11.0f, 0, 8.7f};
inline constexpr Vec3 kParkingUpgradePad{-10.8f, 0, 6.4f};
inline constexpr Vec3 kAttendantPad{-8.6f, 0, 6.4f};

/// The ground that a zone stands on, whether it is built or not.
inline Area ZoneArea(int zone) {
    const Vec3 origin = ZoneOrigin(zone);
    return {{origin.x - kZoneHalfWidth, origin.z - ZoneDepth()}, {origin.x + kZoneHalfWidth, origin.z}};
}
inline int ZoneRows() { return (ZoneCount() + 2) / 3; }
/// All the zones' rows, three cells to a row.
inline Area Wings() { return {{-3 * kZoneHalfWidth, -ZoneDepth() * float(ZoneRows())}, {3 * kZoneHalfWidth, 0}}; }
/// As far as the camera can see in a wide window: from the view behind the last row to the houses across the street.
inline constexpr float kWorldHalfWidth = 48;
inline constexpr float kWorldFront = 34;
inline constexpr float kGroundBehindWings = 20;
inline Area World() { return {{-kWorldHalfWidth, Wings().min.y - kGroundBehindWings}, {kWorldHalfWidth, kWorldFront}}; }

}  // namespace content::plan
