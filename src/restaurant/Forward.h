#pragma once

#include "foundation/core/Parts.h"
#include "foundation/guidance/WaitingPoint.h"

namespace engine {
class Animator;
class AudioClip;
class AudioSource;
class Button;
class Image;
class NavAgent;
class Text;
}  // namespace engine

namespace restaurant {

// The restaurant's vocabulary, so that its headers need not include each other.
//
// How a scene wires the restaurant: it fills the public fields that come first in each class, all of them unless they
// are called optional. Fields under "Found" are looked up by the component itself, inactive objects included, in tree
// order; an `id` is the place in that order. The scene has one SaveGameManager, LoadManager, GameManager, AudioManager
// and PlayerCtrl anywhere, and everything else beneath one RestaurantCtrl. Prices come from the table by themselves.

using engine::Animator;
using engine::Collider;
using engine::Component;
using engine::Object;
using engine::Ref;
using engine::Routine;
using engine::Vec3;
using foundation::FindPart;
using foundation::FindParts;
using foundation::Refs;
using foundation::SetShown;
using foundation::TakeFirstFree;
using foundation::Vacate;

class BarAreaCtrl;
class BarmanCtrl;
class BoomgBeerCtrl;
class CleanerCtrl;
class Customer;
class CustomerMale;
class DeskManager;
class EatAreaCtrl;
class EatTime;
class HoldCtrl;
class HumanHold;
class HumanHoldToiletPaper;
class LobbyAreaCtrl;
class MenuCtrl;
class MenuOrderCtrl;
class MoneyCollector;
class Muiltiple;
class PlayerHoldFood;
class PoleCtrl;
class RestaurantCtrl;
class SeatInDeskBar;
class SpawnCustomer;
class SpendPoint;
class StaffHold;
class ToiletCtrl;
class WaiterCtrl;
struct Food;

/// Who goes first in every phase: the record is read and restored before anything looks at what it owns.
namespace order {
inline constexpr int kReader = -40;
inline constexpr int kRunState = -30;
}  // namespace order

/// A place that one guest or thing takes at a time. A guest walks right onto its object, so it must be walkable.
using Seat = foundation::WaitingPoint;

}  // namespace restaurant
