/*
 * Gives mode tests a running scene with the real player and shared overlays around a minimal mode.
 * TinyMode answers the mode and display interfaces from plain public fields, so a test can set
 * what the services ask for and read back what they did. ModeTest restarts the engine with three
 * scenes, starts "Game" and lets it run a few frames before the test body begins. BuildMode runs
 * whenever "Game" or "Pool" is built and points the fixture's references at the new objects.
 */
#pragma once

#include "content/art/widgets/Widgets.h"
#include "content/scenes/shared/Commons.h"
#include "content/scenes/shared/PlayerRig.h"
#include "engine/platform/Input.h"
#include "foundation/core/ModeDisplay.h"
#include "foundation/core/RunningMode.h"
#include "foundation/services/UIInterManager.h"
#include "support/EngineTest.h"

/// The least that a mode can be: a purse and a display.
class TinyMode : public engine::Component, public foundation::RunningMode, public foundation::ModeDisplay {
public:
    int cash = 0;
    int gems = 0;
    int coins = 0;
    bool allowsInterstitials = true;
    int interstitials = 0;
    bool sideButtons = true;
    bool topBar = true;
    // Empty until BuildMode fills it in.
    engine::Ref<engine::Object> counter;

    std::string_view NameSpace() const override { return "Tiny"; }
    int Cash() const override { return cash; }
    void AddMoney(int amount) override { cash += amount; }
    int Gems() const override { return gems; }
    void AddGem(int amount) override { gems += amount; }
    void LessGem(int amount) override { gems -= amount; }
    void AddCoinUpgradeAbility(int amount) override { coins += amount; }
    bool AllowsInterstitials() const override { return allowsInterstitials; }
    void OnInterstitial() override { ++interstitials; }

    // Only recorded; nothing is shown or hidden.
    void ShowSideButtons(bool shown) override { sideButtons = shown; }
    void ShowTopBar(bool shown) override { topBar = shown; }
    engine::Object& Center() const override { return Self(); }
    Counter CounterOf(foundation::Currency) const override { return {counter, counter}; }
};

/// A running mode scene with the real player, services and overlays. Scenes 0 and 3 are such scenes; 2 is bare.
class ModeTest : public EngineTest {
protected:
    // Launches with the default services. A test that needs others calls Launch again, which
    // starts over from a fresh engine.
    ModeTest() { Launch(); }

    /// `prepare` runs before the scene is built: the moment to replace an outside service.
    void Launch(const std::function<void()>& prepare = [] {}) {
        // Runs each time one of its scenes is loaded, not here, and writes to the fixture through
        // `this`.
        const auto build = [this] { BuildMode(); };
        Restart({{0, "Game", "", build}, {2, "Bare", "", [] {}}, {3, "Pool", "", build}});
        // After Restart, so that it does not wipe the replacement, and before Start, whose scene
        // build may already use the service.
        prepare();
        Game().Start("Game");
        Step(5);
    }

    void Travel(std::string_view scene) {
        engine::Scenes::Load(scene);
        Step(3);
    }

    /// Takes one step.
    void Pointer(engine::InputEvent::Kind kind, engine::Vec2 pixel) {
        engine::Input::Get().Push({.kind = kind, .position = pixel});
        Step();
    }

    static bool IsPanelFlagged() { return foundation::UIInterManager::Instance()->isActiveOtherUI; }

    // "Bare" builds nothing, so travelling there does not renew these three.
    engine::Ref<TinyMode> mode;
    engine::Ref<engine::Object> screen;
    engine::Ref<foundation::PlayerController> avatar;

private:
    void BuildMode() {
        namespace widgets = content::widgets;
        avatar = content::BuildPlayer({}).object.Get<foundation::PlayerController>();
        content::BuildModeCommons();
        screen = widgets::AddScreen("Display");
        mode = screen->Add<TinyMode>();
        // Comes last because it needs both the mode that holds it and the screen it belongs to.
        mode->counter = widgets::AddGroup(*screen, "Counter", widgets::At(300, 800, 100, 100));
    }
};
