/*
 * Runs each loader as one endless routine: rest while no holder calls, take the next holder off
 * ToiletPaperManager's list, fetch rolls if the stack is empty, and walk to the holder. Rolls are
 * loaded and delivered by the triggers of PaperGiving and PaperReceiver, not by the routine, which
 * only has to stand in the right place. StorageCtrl passes the saved records to the loaders and
 * shows or hides the hiring pads on bus events. LoaderManager ties the loaders to their shared
 * upgrade pad.
 */
#include "hotel/toilets/LoaderCtrl.h"

#include "engine/animation/Animator.h"
#include "engine/navigation/NavAgent.h"
#include "hotel/pads/LobbyPads.h"
#include "hotel/pads/OfferedUpgrade.h"
#include "hotel/tables/LobbyProfile.h"
#include "hotel/toilets/PaperReceiver.h"
#include "hotel/toilets/RollStack.h"

namespace hotel {
namespace {

// Long enough for two rolls at RollStack's pace of 1.5 s each, if the loader's capacity allows
// them.
constexpr float kLoadingSeconds = 4.0f;

// A holder leaves the list once a loader is sent to it, so one that is already being served does
// not count.
bool IsPaperWanted() { return !ToiletPaperManager::Instance()->paperReceivers.empty(); }

}  // namespace

void LoaderCtrl::OnFindReferences() {
    agent = Self().Require<engine::NavAgent>();
    agent->angularSpeed = kStaffTurningSpeed;
    loaderReceivePaper = FindPart<RollStack>(*this);
}

const LoaderProfile& LoaderCtrl::Profile() const {
    return LobbyProfile::Load().loaderSO.level.at(loaderJsonProfile->level);
}

void LoaderCtrl::SetValue(const std::vector<foundation::LoaderJson>& loaderJsons) {
    loaderJsonProfile.Bind(loaderJsons, id);
    SetMeshCleaner();
    buyPoint->Restore(loaderJsonProfile->purchareAmount);
}

void LoaderCtrl::SetMeshCleaner() {
    agent->speed = Profile().speed;
    if (dress) dress(loaderJsonProfile->level);
}

Routine LoaderCtrl::Work() {
    for (;;) {
        if (!IsPaperWanted()) co_await Rest();
        co_await Serve(ToiletPaperManager::Instance()->GetPaperReceiver(*this));
    }
}

Routine LoaderCtrl::Rest() {
    const Ref<Object> waitPoint = ToiletPaperManager::Instance()->waitpoints.at(id);
    agent->SetDestination(waitPoint->Position());
    anim->SetFloat("Speed", 1);
    co_await engine::Until([this] { return agent->Arrived() || IsPaperWanted(); });
    // A call came on the way: leave at once, keeping any rolls still carried.
    if (!agent->Arrived()) co_return;

    anim->SetFloat("Speed", 0);
    Self().SetRotation(waitPoint->Rotation());
    // Leftover rolls are dropped at the wait point, so the next call starts with a trip to the
    // source.
    loaderReceivePaper->DeactivateToiletPaper();
    co_await engine::Until([] { return IsPaperWanted(); });
}

Routine LoaderCtrl::Serve(Ref<PaperReceiver> holder) {
    if (loaderReceivePaper->Count() == 0) {
        co_await WalkTo(ToiletPaperManager::Instance()->posToTakeToiletPaper->Position());
        co_await engine::Seconds(kLoadingSeconds);
    }
    co_await WalkTo(holder->Position());
    // The holder's trigger takes the roll.
    co_await engine::NextFrame();
    // A delivery clears `loader`, whoever brought the roll. If it still names this loader, nothing
    // was handed over, and Activate puts the holder back on the list. If the player was faster, it
    // is null and the loader keeps its roll.
    if (holder->loader.Get() == this) holder->Activate();
}

Routine LoaderCtrl::WalkTo(Vec3 point) {
    agent->SetDestination(point);
    anim->SetFloat("Speed", 1);
    co_await engine::Until([this] { return agent->Arrived(); });
    anim->SetFloat("Speed", 0);
}

void LoaderManager::OnFindReferences() {
    upgradeLoader = FindPart<UpgradeLoader>(*this);
    upgradeLoader->loaderCtrls = FindParts<LoaderCtrl>(*this);
    for (const auto& loader : upgradeLoader->loaderCtrls) loader->upgradeLoader = upgradeLoader;
}

void LoaderManager::OnEnable() {
    bus::ListenWhileEnabled(keys::OpenUpgradeLoader, this, [this] { upgradeLoader->Offer(); });
}

void StorageCtrl::OnFindReferences() {
    loaderCtrls = FindParts<LoaderCtrl>(*this);
    buyPointLoaders = FindParts<LoaderBuyPoint>(*this);
}

void StorageCtrl::OnCreate() {
    for (const auto& pad : buyPointLoaders) pad->Self().SetActive(false);
    buyPointLoaders.at(0)->SetCheckUnlock(false);
}

void StorageCtrl::OnEnable() {
    bus::ListenWhileEnabled(keys::OpenBuyPointLoader, this, &StorageCtrl::OpenBuyPointLoader);
    bus::ListenWhileEnabled(keys::ActiveBuyPointLoader, this, [this](int index) { ShowBuyPoint(index, true); });
    bus::ListenWhileEnabled(keys::DeActivateBuyPointLoader, this, [this](int index) { ShowBuyPoint(index, false); });
}

void StorageCtrl::SetValue(const foundation::StorageJson& storageJson) {
    for (const auto& loader : loaderCtrls) loader->SetValue(storageJson.loaders);
    // One pad serves all loaders, so the first leads to it; by now each loader has its record.
    loaderCtrls.at(0)->upgradeLoader->Refresh();
}

void StorageCtrl::OpenBuyPointLoader(int index) {
    if (index == 0) return buyPointLoaders.at(0)->SetCheckUnlock(true);
    ShowBuyPoint(index, true);
}

// An owned pad stays hidden even when an event asks for it.
void StorageCtrl::ShowBuyPoint(int index, bool shown) {
    LoaderBuyPoint& pad = *buyPointLoaders.at(index);
    pad.Self().SetActive(shown && !pad.IsOwned());
}

}  // namespace hotel
