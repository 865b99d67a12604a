#pragma once

#include "foundation/core/Parts.h"
#include "foundation/guidance/WaitingPoint.h"

namespace engine {
class Animator;
class AudioClip;
class AudioSource;
class Button;
class Image;
class ModelRenderer;
class NavAgent;
class Text;
}  // namespace engine

namespace pool {

/// The pool's vocabulary, so that its headers need not include each other.
///
/// How a scene wires the pool: it fills the public fields that come first in each class, all of them unless they are
/// called optional. Fields under "Found" are looked up by the component itself, inactive objects included. Whatever
/// is for sale starts inactive, and a facility counts as open while its `opened` object is active.

using engine::Animator;
using engine::Collider;
using engine::Component;
using engine::Object;
using engine::Ref;
using engine::Routine;
using engine::Vec3;
using foundation::Claim;
using foundation::FindPart;
using foundation::FindParts;
using foundation::FirstFree;
using foundation::FirstThat;
using foundation::Refs;
using foundation::SetShown;
using foundation::Vacate;

/// A place that one guest, couple or carried item takes at a time. A couple stands on the point's first two children.
using PointController = foundation::WaitingPoint;
/// Handed out first free first, so the head of a queue comes first.
using Points = foundation::WaitingPoints;
// Each facility's queue is such a list.
using PoolWaitPointController = Points;
using SwimWaitPointController = Points;
using RCCWaitPointController = Points;
using MudBathWaitPointController = Points;
using SaunaWaitPointController = Points;

class AdPad;
class BuyPointController;
class GemManager;
class Guest;
class GuestCouple;
class Indicator;
class ItemAdsController;
class ItemDetector;
class MoneyManager;
class MudBath;
class Pad;
class PipelineController;
class PlayerHold;
class RCCRoomController;
class ReceiveEndingPointController;
class ReceiveStartingPointController;
class RoomController;
class SaunaRoomController;
class SeaSeat;
class SneakerController;
class Soilable;
class TowelShelf;
class TrashBin;
class UpgradePoolBed;

/// Who goes first in every phase: the shared record is read, the run state restores the pool, and then the rest.
namespace order {
inline constexpr int kReader = -40;
inline constexpr int kRunState = -30;
}  // namespace order

}  // namespace pool
