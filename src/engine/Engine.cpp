/*
 * Owns all the engine's services and fixes the order in which they run within a step. Input comes
 * first, then game code and motion, then late updates and removals, and only then a change of
 * scene, sound and the commit to the save files. Start ends with the same scene change, settling
 * and commit as a step does. A scene change, a pause and quitting also force the storage to be
 * synced.
 */
#include "engine/Engine.h"

#include "engine/animation/Animation.h"
#include "engine/audio/Audio.h"
#include "engine/navigation/Navigation.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Application.h"
#include "engine/platform/Input.h"
#include "engine/render/Stage.h"
#include "engine/scene/World.h"
#include "engine/storage/Prefs.h"
#include "engine/storage/SaveFiles.h"
#include "engine/storage/Settings.h"
#include "engine/timing/Clock.h"
#include "engine/timing/Random.h"
#include "engine/timing/Routines.h"
#include "engine/timing/Timers.h"
#include "engine/timing/Tweens.h"
#include "engine/ui/Interface.h"

namespace engine {

/// A service may use those above it while it is made and unmade.
struct Engine::Services {
    explicit Services(EngineConfig config)
        : application(config.dataDir, config.assetDir, config.device),
          clock(config.clockStart),
          random(config.seed),
          input(config.screenSize),
          scenes(std::move(config.scenes)) {}

    Application application;
    Time time;
    Clock clock;
    Random random;
    Input input;
    Stage stage;
    Interface interface;

    Settings settings{Application::AssetDir(), Application::DataDir()};
    // The secret is read through the settings, so this must stay below them.
    SaveFiles saveFiles{Application::DataDir(), Settings::Read<std::string>("saveSecret")};
    Prefs prefs;
    Audio audio;

    Timers timers;
    Routines routines;
    Tweens tweens;

    Physics physics;
    Navigation navigation;
    Animation animation;

    World world;
    Scenes scenes;
};

Engine::Engine(EngineConfig config) : services(std::make_unique<Services>(std::move(config))) {}

// The world is emptied while every service still exists. Left to the order of the members, scenes
// would already be gone by then.
Engine::~Engine() { services->world.Clear(true); }

void Engine::Start(std::string_view scene) {
    Scenes::Load(scene);
    ChangeSceneIfAsked();
    services->interface.Settle();
    services->saveFiles.Commit();
}

void Engine::Step() {
    Services& s = *services;
    s.time.Advance();
    s.input.Step();
    s.interface.RoutePointer();
    s.interface.RouteKeys();
    s.world.RunFirstFrames();
    s.physics.Step();
    s.world.RunUpdates();
    s.timers.Step();
    s.routines.Step();
    s.tweens.Step();
    s.navigation.Step();
    s.animation.Step();
    // Late updates see where tweens, navigation and animation have left things in this step.
    // Doomed objects go only after them.
    s.world.RunLateUpdates();
    s.world.DestroyDoomed();
    ChangeSceneIfAsked();
    s.audio.Step();
    s.interface.Settle();
    // Whatever this step changed reaches the disk as one.
    s.saveFiles.Commit();
}

void Engine::ChangeSceneIfAsked() {
    if (services->scenes.SwapIfAsked()) SyncStorage();
}

void Engine::SyncStorage() {
    // Prefs are saved first, so that the sync comes after their last changes.
    Prefs::Save();
    services->saveFiles.Sync();
}

void Engine::SetPaused(bool paused) {
    // The world hears of the pause before the sync, so that what its objects store in answer is
    // part of it.
    services->world.NotifyPause(paused);
    services->audio.SetPaused(paused);
    if (paused) SyncStorage();
}

void Engine::SetFocused(bool focused) {
    if (!focused) {
        // Held input and a begun press are dropped before the world is told.
        services->input.ReleaseAll();
        services->interface.CancelPress();
    }
    services->world.NotifyFocus(focused);
}

void Engine::Quit() {
    services->world.NotifyQuit();
    SyncStorage();
    services->saveFiles.KeepGoodCopies();
}

}  // namespace engine
