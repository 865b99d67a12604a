/*
 * Gives shared names to the tag strings, so that a misspelt tag fails to compile instead of
 * silently matching nothing. The text is what counts: it must equal the tag an object carries, odd
 * spellings included. These are character arrays, so == between two of them compares addresses;
 * compare the contents instead.
 */
#pragma once

/// The tags by which triggers tell objects apart, in every mode.
namespace tags {

// People and vehicles.
inline constexpr char kPlayer[] = "Player";
inline constexpr char kCustomer[] = "Customer";
inline constexpr char kReceptionist[] = "Receptionist";
inline constexpr char kCleaner[] = "Cleaner";
inline constexpr char kLoader[] = "Loader";
inline constexpr char kBarman[] = "Barman";
inline constexpr char kParker[] = "Parker";
inline constexpr char kCar[] = "Car";

// The avatar's reach.
inline constexpr char kMagnet[] = "Magnet";
inline constexpr char kCleanRd[] = "CleanRd";

// Pads.
inline constexpr char kBuyPoint[] = "BuyPoint";
inline constexpr char kUpgrade[] = "Upgrade";
inline constexpr char kSpendPoint[] = "SpendPoint";

// Places.
inline constexpr char kExit[] = "Exit";
inline constexpr char kToilet[] = "Toilet";
// This begins with the whole of kToilet, so tags have to be compared in full: a test by prefix
// would take this point for a toilet.
inline constexpr char kToiletPaperPoint[] = "ToiletPaperPoint";
inline constexpr char kTrash[] = "Trash";
inline constexpr char kRoomCleanObject[] = "RoomCleanObject";
inline constexpr char kCleanIndicator[] = "CleanIndicator";
inline constexpr char kWall[] = "Wall";
inline constexpr char kGround[] = "Ground";

// Things to pick up or carry.
inline constexpr char kMoney[] = "Money";
inline constexpr char kItem[] = "Item";
inline constexpr char kAdsGift[] = "AdsGift";
inline constexpr char kMenuOrder[] = "MenuOrder";
inline constexpr char kHoldFood[] = "HoldFood";
inline constexpr char kHoldBoomg[] = "HoldBoomg";
inline constexpr char kBoomgBeer[] = "BoomgBeer";

}  // namespace tags
