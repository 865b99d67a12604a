/*
 * Builds the bar: a counter with stools, a tap and a cask for each beer, the building site that
 * stands there beforehand, the tub for returned towers and the barman. The kitchen has to exist
 * first, because the taps are made from the beers on its menu and fill in those entries' places as
 * they go. The bar's pad is given the counter and the taps to open and the site as what is locked.
 * The circles for getting rid of things go both to the barman and to the caller.
 */
#include "content/art/hotel/Worksite.h"
#include "content/art/restaurant/Fare.h"
#include "content/art/restaurant/Taproom.h"
#include "content/art/restaurant/Trattoria.h"
#include "content/art/scenery/Furniture.h"
#include "content/art/scenery/Place.h"
#include "content/art/widgets/Widgets.h"
#include "content/scenes/restaurant/Fixtures.h"
#include "content/scenes/restaurant/FloorPlan.h"
#include "content/scenes/restaurant/People.h"
#include "content/scenes/restaurant/Servings.h"
#include "content/scenes/shared/Readout.h"
#include "engine/physics/Collider.h"
#include "engine/render/ModelRenderer.h"
#include "foundation/core/Tags.h"
#include "restaurant/bar/BarAreaCtrl.h"
#include "restaurant/bar/BoomgBeerCtrl.h"
#include "restaurant/carry/CircleTrash.h"
#include "restaurant/kitchen/MenuCtrl.h"
#include "restaurant/kitchen/MenuOrderCtrl.h"
#include "restaurant/tutorial/Tutorial.h"

namespace content::restaurantscene {
using namespace palette;
using namespace plan;
using engine::Object;

namespace {

constexpr int kStools = 4;
constexpr float kStoolPitch = 1.4f;
// Four stools at 1.4 each plus 0.2 to spare gives 5.8.
constexpr float kCounterLength = kStools * kStoolPitch + 0.2f;
/// From the middle of the counter to a stool, and to the barman on its other side.
constexpr float kAcross = 0.95f;

void BuildStool(Object& counter, float z) {
    Object& object = counter.AddChild("Seat", {-kAcross, 0, z});
    Place(object, furniture::Stool(kRed, taproom::kStoolHeight), {});
    auto& seat = object.Add<restaurant::SeatInDeskBar>();
    // A little toward the camera, so that the guest shows his face.
    seat.rotateCustomer = object.AddChild("Across", {2 * kAcross, 0, 0.55f});
    // Over the counter: above the guest it would cover his neighbour.
    seat.menuInBar = AddOrder(object, {kAcross, 0.95f, 0.25f});
    // Long enough across the counter to take in both the guest and whoever serves him. Along it,
    // the trigger is 1.4 - 0.4 = 1 wide, which leaves 0.4 between neighbours, so that one can't
    // stand in two at once by being between stools.
    engine::AddTrigger(seat.menuInBar->Self(), {4.0f, 3, kStoolPitch - 0.4f}, {kAcross - 0.2f, 0, 0});
}

Object& BuildCounter(Object& bar) {
    Object& counter = bar.AddChild("Counter", kBar);
    PlaceSolid(counter, taproom::Counter(kCounterLength), {}, -90);
    PlaceSolid(counter, taproom::BackBar(kCounterLength), {kTaproom.max.x - kBar.x - 0.5f, 0, 0}, -90);
    Place(counter, building::Rug({3.9f, kCounterLength + 0.7f}, kBrass), {0.1f, 0, 0});
    engine::AddBarrier(counter, {0.6f, 1, kCounterLength - 1}, {0.1f - kAcross, 0, 0});
    // Centres the row on the counter: for four stools the places are -2.1, -0.7, 0.7 and 2.1.
    for (int i = 0; i < kStools; ++i) BuildStool(counter, kStoolPitch * (float(i) - float(kStools - 1) / 2));
    // The floor plan measures both places from the same origin, so the counter's own is taken off
    // to get one relative to it.
    AddCashPile(counter, kBarCash - kBar, 2, 2);
    return counter;
}

restaurant::BoomgBeerCtrl& BuildTower(Object& tap, const restaurant::Food& beer) {
    Object& object = Place(tap, fare::Tower(beer.Name()), {0, taproom::kStandHeight, 0});
    object.name = TowerName(beer.Name());
    object.Require<engine::ModelRenderer>().Moving();
    Object& sign = widgets::AddFloatingCanvas(object, "Gauge", {0, fare::kTowerHeight + 0.22f, 0});

    auto& tower = object.Add<restaurant::BoomgBeerCtrl>();
    tower.nameBeer = beer.Name();
    tower.image = widgets::AddBar(sign, "Bar", widgets::Sized(96, 26), widgets::Tone::Yellow).fill;
    const auto picture = engine::Sprite::Thumbnail(fare::Tower(beer.Name()), 0, 15);
    // The bubble hangs from the tap, not from the tower, so that it isn't hidden along with an
    // empty tower.
    StandIn(widgets::AddIconBubble(tap, "Empty", {0, taproom::kStandHeight + 0.1f, 0}, picture).root, object);
    return tower;
}

/// A beer's stand, and its cask behind.
void BuildTap(Object& taps, int index, restaurant::Food& beer) {
    // The taps' parent stands at station 1, so its position is taken off: tap 1 ends up at zero
    // and the others beside it.
    Object& tap = taps.AddChild("Tap", TowerStation(index) - taps.LocalPosition());
    restaurant::BoomgBeerCtrl& tower = BuildTower(tap, beer);
    Object& stand = AddCircle(tap, beer.Name(), kInFront, beer.sprite);
    stand.tag = tags::kHoldFood;
    stand.Add<restaurant::FillOrTakeBeer>().boomgBeerCtrl = tower;

    // Takes the name that BuildTower gave the tower, so the tower has to be built first.
    Object& supply = taps.AddChild(tower.Self().name, CaskStation(index) - taps.LocalPosition());
    Object& cask = PlaceSolid(supply, taproom::Cask(fare::ColorOf(beer.Name())), {});
    Object& source = AddCircle(cask, "Source", kInFront + Vec3(0, 0, 0.15f),
                               engine::Sprite::Thumbnail(fare::Tower(beer.Name()), 0, 15));
    source.tag = tags::kHoldBoomg;

    tower.posTakeBoomgBeer = source;
    tower.posFillBoomgBeerOrTakeBeer = stand;
    // The tutorial teaches refilling on the first beer, so it finds that tower empty.
    tower.Self().SetActive(index > 0 || restaurant::Tutorial::IsDone());
    beer.posToGetFood = stand;
    // The supply must stay last in this list, because BuildTaps takes the last entry for the cask.
    beer.objOpen = {tap, supply};
    foundation::SetShown(beer.objOpen, false);
}

Object& BuildTaps(Object& bar, restaurant::MenuCtrl& menu) {
    Object& taps = bar.AddChild("Taps", TowerStation(1));
    int index = 0;
    // Goes by reference, so that BuildTap writes to the menu's own entries. The index counts beers
    // alone: in a menu of pasta, beer, salad, beer, the beers get stations 0 and 1.
    for (restaurant::Food& item : menu.listAllFood) {
        if (item.foodSO->foodType != restaurant::FoodType::Beer) continue;
        BuildTap(taps, index, item);
        PlaceSolid(bar, taproom::TowerStand(), TowerStation(index));
        Object& wrapped =
            PlaceSolid(bar, trattoria::Parcel({1.2f, 0.9f, 1.1f}, fare::ColorOf(item.Name())), CaskStation(index));
        // The parcel stands in for the cask until that is really visible, which also takes the
        // taps' parent to be active. It belongs to the bar, not to the taps, and so can be seen
        // before they open.
        ShowWhile(wrapped, [cask = item.objOpen.back()] { return !cask->ActiveInHierarchy(); });
        ++index;
    }
    taps.SetActive(false);
    return taps;
}

Object& BuildSite(Object& bar) {
    Object& site = bar.AddChild("Site", kBar);
    Place(site, worksite::Outline({2.2f, kCounterLength + 0.4f}), {0.1f, 0, 0});
    // Two parcels 2.6 long at 1.5 either way reach from 0.2 to 2.8, just within the counter's half
    // length of 2.9.
    for (float z : {-1.5f, 1.5f}) PlaceSolid(site, trattoria::Parcel({1.0f, 0.8f, 2.6f}, kTeal), {0, 0, z});
    PlaceSolid(site, worksite::Crates(), {2.2f, 0, -1.6f}, 70);
    PlaceSolid(site, worksite::Ladder(), {2.2f, 0, 1.2f}, -20);
    return site;
}

}  // namespace

Bar BuildBar(Object& root, const Kitchen& kitchen) {
    Object& object = root.AddChild("Bar");
    auto& bar = object.Add<restaurant::BarAreaCtrl>();
    auto& pad = AddPad(object, kBarPad, PictureOfServing("Beer"), bar, BuildCounter(object));
    // Added to the list, not assigned, so that what AddPad put there is kept.
    pad.objOpen.push_back(BuildTaps(object, kitchen.menu));
    pad.objLock = {BuildSite(object)};

    PlaceSolid(object, taproom::ReturnTub(), kReturnTub);
    Object& tub = AddCircle(object, "TrashBoomgBeer", kReturnTub + kInFront + Vec3(0, 0, 0.15f), icons::Emoji("🗑"));
    tub.Add<restaurant::TrashBoomgBeer>();
    // Food goes to the circle at the kitchen's fridge; the one built here is for towers.
    const TrashCircles trash{kitchen.fridgeCircle, tub};
    return {pad, BuildBarman(object, trash), trash};
}

}  // namespace content::restaurantscene
