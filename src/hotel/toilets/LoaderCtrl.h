#pragma once

#include <functional>

#include "hotel/Forward.h"
#include "hotel/state/Saved.h"

namespace hotel {

struct LoaderProfile;
class RollStack;

/// A worker who brings paper to the toilets that call for it. Its object is tagged "Loader", carries a NavAgent and a
/// trigger, and has a LoaderReceivePaper below it.
class LoaderCtrl : public Component {
public:
    int id = 0;
    /// Float "Speed" and bool "HasBoxes".
    Ref<Animator> anim;
    /// Optional: dresses it for a level from 0 to 2.
    std::function<void(int level)> dress;

    // Found.
    Ref<LoaderBuyPoint> buyPoint;
    Ref<UpgradeLoader> upgradeLoader;

    Saved<foundation::LoaderJson> loaderJsonProfile;

    const LoaderProfile& Profile() const;
    bool IsHired() const { return loaderJsonProfile->isUnlock != 0; }

    void SetValue(const std::vector<foundation::LoaderJson>& loaderJsons);
    /// Takes the look and the speed of its level.
    void SetMeshCleaner();

private:
    void OnFindReferences() override;
    void OnFirstFrame() override { Start(Work()); }

    Routine Work();
    Routine Rest();
    Routine Serve(Ref<PaperReceiver> holder);
    Routine WalkTo(Vec3 point);

    Ref<engine::NavAgent> agent;
    Ref<RollStack> loaderReceivePaper;
};

/// The parent of all loaders and of their one upgrade pad.
class LoaderManager : public Component {
private:
    void OnFindReferences() override;
    void OnEnable() override;

    Ref<UpgradeLoader> upgradeLoader;
};

/// The storage: somewhere below it are the LoaderManager and, in the order of the loaders, their hiring pads.
class StorageCtrl : public Component {
public:
    // Found.
    Refs<LoaderCtrl> loaderCtrls;
    Refs<LoaderBuyPoint> buyPointLoaders;

    void SetValue(const foundation::StorageJson& storageJson);

private:
    void OnFindReferences() override;
    void OnCreate() override;
    void OnEnable() override;

    void OpenBuyPointLoader(int index);
    void ShowBuyPoint(int index, bool shown);
};

}  // namespace hotel
