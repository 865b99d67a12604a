/*
 * Assembles the whole scene and decides in which order its pads appear. The builders run first and
 * return the sales they made, and then `Leads` and `Chain` link those sales by appending to each
 * pad's list of what it unlocks. The display comes last, since it refers to the player, the
 * effects and the desk that exist by then. A facility that is open from the start has an empty
 * entry at index 0 of its `Sales`, so the linking must begin at 1.
 */
#include "content/scenes/pool/PoolScene.h"

#include <algorithm>

#include "content/art/pool/PoolSounds.h"
#include "content/art/sounds/Sounds.h"
#include "content/scenes/pool/Facilities.h"
#include "content/scenes/pool/FloorPlan.h"
#include "content/scenes/pool/People.h"
#include "content/scenes/pool/PoolWorld.h"
#include "content/scenes/pool/display/Display.h"
#include "content/scenes/shared/Commons.h"
#include "engine/scene/Find.h"
#include "foundation/effects/FXManager.h"
#include "pool/state/AudioManagerPool.h"
#include "pool/state/GameManager.h"

namespace content {
using namespace poolscene;
using engine::Object;

namespace {

void BuildRunState() {
    Object& state = Object::Create("GameManager");
    state.Add<pool::LoadData>();
    state.Add<pool::GameManager>();
}

void BuildAudio() {
    using enum pool::Sound;
    auto& audio = Object::Create("AudioManagerPool").Add<pool::AudioManagerPool>();
    audio.audioClips = {
        {AttendCustomer, sounds::AttendCustomer()},
        {CollectMoney, sounds::MoneyCollect()},
        {PickGem, resort::PickGem()},
        {Fill, sounds::Fill()},
        {SeatClean, resort::SeatClean()},
        {MudBathClean, resort::MudBathClean()},
        {Cleaned, resort::PipeMended()},
        {Open, resort::PadAppears()},
        {UIClick, sounds::ButtonClick()},
    };
    audio.bgClips = resort::Music();
    audio.buyPointClip = sounds::Paying();
}

/// Buying what `sale` sells brings out these pads.
void Leads(const engine::Ref<pool::PadOwner>& sale, const foundation::Refs<Object>& pads) {
    // Pads are appended, not replaced, so several rules can add to one sale. The sale of sunbed 2
    // gets its own upgrade, the next sunbed, the first sauna for sale and the sunbed cleaner.
    auto& next = sale->buyPoint->unlockBuyPoints;
    next.insert(next.end(), pads.begin(), pads.end());
}

/// Each facility leads to the next of its kind.
void Chain(const Sales& sales) {
    // Starts at 2 because entry 0 is empty and sale 1 is brought out by something else. Four
    // facilities give the links 1 to 2 and 2 to 3; two give none.
    for (std::size_t id = 2; id < sales.size(); ++id) Leads(sales[id - 1], {sales[id]->Self()});
}

/// The sale of that id, or the last one where the plan has fewer: what it brings still comes, only sooner.
const engine::Ref<pool::PadOwner>& Nth(const Sales& sales, std::size_t id) {
    // With three sunbeds, asking for 3 gives sale 2. The plan has at least two of each kind, so
    // the fallback does not land on the empty entry 0.
    return sales[std::min(id, sales.size() - 1)];
}

// Each kind has one facility open from the start, and at least one more that the first receptionist leads to.
static_assert(plan::kHuts.size() >= 2 && plan::kSunbeds.size() >= 2 && plan::kMudBaths.size() >= 2 &&
                  plan::kSaunas.size() >= 2,
              "FloorPlan.h: every kind of facility needs one open from the start and one for sale");

}  // namespace

void BuildPool() {
    // Comes before any building, because the builders take ids and indexes straight from these
    // tables.
    CheckPrices();
    BuildModeCommons();
    BuildRunState();
    BuildAudio();

    Object& root = Object::Create("Resort");
    BuildGrounds(root.AddChild("Grounds"));
    Decorate(root.AddChild("Decoration"));
    const Reception reception = BuildReception(root);
    const Sales huts = BuildChangingRooms(root);
    const Stores stores = BuildStores(root);
    // `upgrades` has an entry for every sunbed, the open one included, while `sunbeds` is empty at
    // 0.
    const auto [sunbeds, upgrades] = BuildPoolside(root, stores);
    const Sales mudBaths = BuildMudBaths(root);
    const Sales saunas = BuildSaunas(root, stores);
    const Staff staff = BuildStaff(root, stores);
    BuildPipes(root);
    BuildStage(root);
    BuildFishPool(root);
    BuildThieves(root);
    BuildAnnex(root);

    // Sunbed 0 has no sale that could bring out its upgrade, so the first receptionist does it.
    // Saunas are missing here because they wait for a sunbed sale below.
    Leads(reception.firstReceptionist, {huts[1]->Self(), upgrades[0], sunbeds[1]->Self(), mudBaths[1]->Self()});
    for (std::size_t id = 1; id < sunbeds.size(); ++id) Leads(sunbeds[id], {upgrades[id]});
    // The braces copy the lists, but the references in them still lead to the same pads, so the
    // links reach the real ones.
    for (const Sales& kind : {huts, sunbeds, mudBaths, saunas}) Chain(kind);
    Leads(Nth(sunbeds, 2), {saunas[1]->Self()});
    Leads(Nth(sunbeds, 2), staff.sunbedCleaner);
    Leads(Nth(mudBaths, 2), staff.mudCleaner);
    Leads(Nth(sunbeds, 3), staff.towelCarrier);
    Leads(Nth(saunas, 2), staff.saunaCarrier);

    // The members are filled in the order written, so the player is built before the effects are
    // looked up. An `FXManager` must be in the scene by now, as the result is dereferenced.
    BuildDisplay({.player = BuildPoolPlayer(),
                  .effects = *engine::Find<foundation::FXManager>(),
                  .deskPlace = reception.staffPlace});
}

}  // namespace content
