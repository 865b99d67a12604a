/*
 * Builds the stores, which are two dispensers and a bin, and the two cleaners and two carriers
 * that can be hired. BuildStores comes first, since the carriers are given its dispensers and the
 * towel carrier its bin as well. Each worker gets a body, a walking speed and a place to wait, and
 * then goes through OfferHire, which puts a paid pad and an ad pad side by side for the same
 * worker.
 */
#include "content/art/characters/Props.h"
#include "content/art/pool/Cabins.h"
#include "content/art/pool/Cast.h"
#include "content/art/pool/Poses.h"
#include "content/art/pool/Spa.h"
#include "content/art/scenery/Place.h"
#include "content/art/widgets/Icons.h"
#include "content/scenes/pool/Facilities.h"
#include "content/scenes/pool/FloorPlan.h"
#include "content/scenes/pool/People.h"
#include "content/scenes/pool/Places.h"
#include "content/scenes/shared/Embody.h"
#include "engine/navigation/NavAgent.h"
#include "engine/render/ModelRenderer.h"
#include "foundation/core/Tags.h"
#include "pool/carrying/Carriers.h"
#include "pool/carrying/Dispenser.h"
#include "pool/carrying/PlayerHold.h"
#include "pool/cleaning/Cleaner.h"

namespace content::poolscene {
using namespace plan;
using namespace resort;
using engine::Object;
using pool::HoldObjectEnum;

namespace {

constexpr float kStaffSpeed = 5.5f;
/// With less, the saunas wait for their stones and turn guests away.
constexpr int kCarrierCapacity = 6;
// Half a pad plus 0.1, applied once each way from the middle of the post's pads. Pads 1.4 wide
// would have their centres 0.8 to either side, which leaves 0.2 between their edges.
constexpr Vec3 kTwinPadOffset{kPadSide / 2 + 0.1f, 0, 0};

pool::ReceiveStartingPointController& BuildDispenser(Object& stall, HoldObjectEnum kind, const Model& item) {
    Object& spot = stall.AddChild("Dispenser", {0, 0, 1.15f});
    AddSupplySpot(spot, PictureOf(item));
    auto& dispenser = spot.Add<pool::ReceiveStartingPointController>(kind);
    dispenser.givePoint = stall.AddChild("GivePoint", {0, kStallTop + 0.3f, 0});
    // A recipe that runs later, whenever a supply is made. It captures the kind and the model by
    // value, because the model passed in is a temporary that is gone once BuildStores returns.
    dispenser.prefab = {"Supply", [kind, item](Object& object) {
                            object.Add<engine::ModelRenderer>(item).Moving();
                            object.Add<pool::ObjectToHold>(kind);
                        }};
    return dispenser;
}

pool::TrashBin& BuildBin(Object& parent) {
    Object& object = parent.AddChild("TrashBin", kBin);
    PlaceSolid(object, Bin(), {});
    engine::AddRoundTrigger(object, 0.8f);
    auto& bin = object.Add<pool::TrashBin>();
    bin.trashPoint = object.AddChild("TrashPoint", {0, 0.45f, 0});
    return bin;
}

// Both pads are given the rig's parent as the thing to open, so either way of hiring leads to the
// same worker. The pads themselves hang from the parent passed in, not from the worker, and the
// rig must already have a parent when this is called.
template <class PaidOwner, class AdOwner>
Hire OfferHire(Object& parent, const Post& post, CharacterRig& worker, int id) {
    const engine::Sprite face = PictureOf(worker.Worn());
    Object& hired = *worker.Self().Parent();
    auto& paid = Sell<PaidOwner>(parent, post.pads + kTwinPadOffset, hired, face, id);
    auto& free = parent.AddChild("AdSale", post.pads - kTwinPadOffset).Add<AdOwner>(id);
    FurnishAdPad(AddBuyPoint(free, {}, hired).Self(), face);
    return {paid.Self(), free.Self()};
}

Hire BuildCleaner(Object& staff, int id) {
    // An id beyond the table throws here. A negative one does too, because the cast turns it into
    // a huge index.
    const Post& post = kCleanerPosts.at(std::size_t(id));
    Object& base = staff.AddChild("CleanerBase");
    // Both cleaners get an object of this name, but just the first one's carries the component.
    if (id == 0) base.Add<pool::CleanerBase>();
    Object& object = base.AddChild("Cleaner", post.rest);
    CharacterRig& rig = Embody(object, tags::kCleaner, cast::Cleaner(id), poses::Cleaner());
    rig.Hold(props::Mop(rig.Worn().top.color));
    object.Add<engine::NavAgent>().speed = kStaffSpeed;

    auto& cleaner = object.Add<pool::CleanController>();
    // A child of the staff, not of the cleaner, so that it stays put while the cleaner walks
    // about.
    cleaner.waitPoint = staff.AddChild("WaitPoint", post.rest);
    cleaner.isSeaSeat = id == 0;
    cleaner.isMudBath = id == 1;
    return OfferHire<pool::BuyPointBaseCleaner, pool::BuyPointCleanerAds>(staff, post, rig, id);
}

// Fills in what the two kinds of carrier share. The caller creates the component, since its class
// differs, and its object must already hang beneath the staff, where the wait point and the pads
// go as well.
Hire FurnishCarrier(pool::Carrier& carrier, int id, pool::ReceiveStartingPointController& dispenser) {
    const Post& post = kCarrierPosts.at(std::size_t(id));
    Object& object = carrier.Self();
    Object& staff = *object.Parent();
    object.SetLocalPosition(post.rest);
    CharacterRig& rig = Embody(object, tags::kLoader, cast::Carrier(id), controllers::Loader());
    object.Add<engine::NavAgent>().speed = kStaffSpeed;
    AddHold(object, rig, kCarrierCapacity);
    carrier.waitPoint = staff.AddChild("WaitPoint", post.rest);
    carrier.dispenser = dispenser;
    return OfferHire<pool::BuyPointLoader, pool::BuyPointLoaderAds>(staff, post, rig, id);
}

}  // namespace

Stores BuildStores(Object& root) {
    Object& stores = root.AddChild("Stores");
    // The kind given here must match the one that the receiver of these goods is built with; for
    // the stones, that is the receiver at each sauna's stove.
    return {BuildDispenser(PlaceSolid(stores, TowelStore(), kTowelStore), HoldObjectEnum::Towel, RolledTowel()),
            BuildDispenser(PlaceSolid(stores, StoneStore(), kStoneStore), HoldObjectEnum::Sauna, StonePail()),
            BuildBin(stores)};
}

Staff BuildStaff(Object& root, const Stores& stores) {
    Object& staff = root.AddChild("Staff");
    auto& towelCarrier = staff.AddChild("TowelCarrier").Add<pool::LoaderPoolController>();
    towelCarrier.trashBin = stores.bin;
    auto& saunaCarrier = staff.AddChild("SaunaCarrier").Add<pool::LoaderSaunaController>();
    // Ids count separately for each trade: cleaner 1 and carrier 1 look up different tables of
    // posts. The initializers run in the order written.
    return {.sunbedCleaner = BuildCleaner(staff, 0),
            .mudCleaner = BuildCleaner(staff, 1),
            .towelCarrier = FurnishCarrier(towelCarrier, 0, stores.towels),
            .saunaCarrier = FurnishCarrier(saunaCarrier, 1, stores.stones)};
}

}  // namespace content::poolscene
