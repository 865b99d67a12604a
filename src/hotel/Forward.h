#pragma once

#include "foundation/core/Parts.h"

namespace engine {
class Animator;
class Button;
class Image;
class ModelRenderer;
class NavAgent;
class Text;
class TextInput;
}  // namespace engine

/// The hotel's vocabulary, so that its headers need not include each other.
///
/// How a scene wires the hotel: it fills the public fields that come first in each class, all of them unless they are
/// called optional. Fields under "Found" are looked up by the component itself, inactive objects included.
namespace hotel {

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

class BuyPoint;
class CleanIndicator;
class CleanerBuyPoint;
class CleanerCtrl;
class Customer;
class CustomerSpawner;
class DeskManager;
class ItemController;
class ItemPicker;
class LoaderBuyPoint;
class LoaderCtrl;
class LoaderManager;
class MoneyCollector;
class Multiple;
class Pad;
class PaperReceiver;
class ParkingBuyPoint;
class ParkingManBuyPoint;
class ParkingManCtrl;
class ParkingManager;
class ReceiveToiletPaper;
class ReceptionistBuyPoint;
class ReceptionistCtrl;
class RoomBuyPoint;
class RoomCtrl;
class StorageCtrl;
class ToiletBuyPoint;
class ToiletController;
class UIManager;
class UIMessager;
class UpgradeCleaner;
class UpgradeLoader;
class UpgradeParking;
class UpgradeRoom;
class ZoneBuyPoint;
class ZoneCtrl;

/// Who goes first in every phase: the record is read, the run state readied, the hotel restored, and then the rest.
namespace order {
inline constexpr int kReader = -40;
inline constexpr int kRunState = -30;
inline constexpr int kRoot = -20;
}  // namespace order

/// A radius or a speed, raised by an ability's percentage.
inline float WithBonus(float base, int percent) { return base + base * static_cast<float>(percent) / 100; }

}  // namespace hotel
