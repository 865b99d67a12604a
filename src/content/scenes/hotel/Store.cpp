/*
 * Builds the paper store: the point where paper is fetched, the bin, and the loaders with the pads
 * that hire them. The ToiletPaperManager is added before the loaders because it collects a wait
 * point for each of them. BuildStore returns the first loader's pad and the paper point.
 */
#include "content/art/characters/Looks.h"
#include "content/art/widgets/WorldSigns.h"
#include "content/scenes/hotel/Facilities.h"
#include "content/scenes/hotel/FloorPlan.h"
#include "content/scenes/hotel/Pads.h"
#include "content/scenes/hotel/People.h"
#include "engine/physics/Collider.h"
#include "foundation/core/Tags.h"
#include "hotel/pads/LobbyPads.h"
#include "hotel/pads/OfferedUpgrade.h"
#include "hotel/toilets/LoaderCtrl.h"
#include "hotel/toilets/PaperReceiver.h"
#include "hotel/toilets/RollStack.h"

namespace content::hotelscene {
using namespace plan;
using engine::Object;

namespace {

Object& BuildPaperPoint(Object& storage) {
    Object& point = storage.AddChild("PaperPoint", kPaperPoint);
    point.tag = tags::kToiletPaperPoint;
    engine::AddRoundTrigger(point, 0.6f);
    widgets::AddFloorSpot(point, {}, icons::Emoji("🧻"));
    // Paper sets off one unit above the shelf's place, which is separate from the point where the
    // carrier stands.
    point.Add<hotel::PaperGiving>().startPos = storage.AddChild("Shelf", kPaperShelf + engine::kUp);
    return point;
}

void BuildBin(Object& storage) {
    Object& bin = storage.AddChild("Trash", kBin);
    bin.tag = tags::kTrash;
    engine::AddRoundTrigger(bin, 0.65f);
    bin.Add<hotel::PaperTrash>();
}

}  // namespace

Store BuildStore(Object& root) {
    Object& storage = root.AddChild("Storage");
    storage.Add<hotel::StorageCtrl>();
    BuildBin(storage);
    auto& requests = storage.Add<hotel::ToiletPaperManager>();
    requests.posToTakeToiletPaper = BuildPaperPoint(storage);

    Object& loaders = storage.AddChild("Loaders");
    loaders.Add<hotel::LoaderManager>();
    // Pointers to the pads themselves, not to elements of this vector, so they stay good as it
    // grows and after it is gone.
    std::vector<hotel::BuyPoint*> pads;
    // One index ties everything together: loader, wait point, post and pad. kLoaderPads must be at
    // least as long as kLoaderPosts, as it is read without a check.
    for (std::size_t id = 0; id < kLoaderPosts.size(); ++id) {
        requests.waitpoints.push_back(storage.AddChild("WaitPoint", kLoaderPosts[id], 90));
        Object& loader = loaders.AddChild("Loader" + std::to_string(id), kLoaderPosts[id], 90);
        FurnishLoader(loader, int(id));
        pads.push_back(
            &AddBuyPad<hotel::LoaderBuyPoint>(loaders, kLoaderPads[id], PictureOf(looks::Loader(0)), loader, "Zone 2"));
    }
    // Both loaders are hired before an upgrade is offered, so it can take a hiring pad's place.
    AddOfferedUpgradePad<hotel::UpgradeLoader>(loaders, kLoaderPads[0], PictureOf(looks::Loader(1)));
    // front() needs at least one loader post in the plan.
    return {*pads.front(), *requests.posToTakeToiletPaper};
}

}  // namespace content::hotelscene
