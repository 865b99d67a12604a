#pragma once

#include "engine/storage/Prefs.h"
#include "foundation/core/Singleton.h"

namespace foundation {

/// Lets its object survive scene loads. Unlike a singleton, it doesn't look for an earlier copy.
class PersistAcrossScenes : public engine::Component {
    void OnCreate() override { Self().KeepAcrossScenes(); }
};

/// Marks the start of a run in the preferences, once, however often the start-up scene is loaded.
class OnApplicationQuitManager : public SingletonDontDestroyOnLoad<OnApplicationQuitManager> {
    void OnCreateInstance() override { engine::Prefs::SaveInt("IsLoadingDone", 0); }
};

}  // namespace foundation
