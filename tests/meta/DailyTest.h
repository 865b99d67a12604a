#pragma once

#include "content/scenes/meta/daily/Daily.h"
#include "content/scenes/shared/SideColumn.h"
#include "engine/timing/Clock.h"
#include "foundation/ModeTest.h"
#include "foundation/core/Keys.h"
#include "foundation/save/SharedSave.h"
#include "playtest/Controls.h"

/// A mode that is named after its scene, reads the shared files and pays what is sent to its name space.
class NamedMode : public TinyMode {
public:
    std::string_view NameSpace() const override { return engine::Scenes::ActiveName(); }

private:
    void OnCreate() override { Self().Require<foundation::SharedSave>().LoadJson(); }
    void OnEnable() override { ListenForRewards(*this); }
};

/// Two such modes, "Diner" and "Spa", with the daily panels as a scene other than the hotel builds them.
class DailyTest : public EngineTest {
protected:
    DailyTest() { Launch(); }

    /// Without a quit call: only what has been written survives.
    void Launch() {
        const auto build = [this] { BuildMode(); };
        Restart({{0, "Diner", "", build}, {1, "Spa", "", build}});
        Game().Start("Diner");
        Step(3);
    }

    void Travel(std::string_view scene) {
        engine::Scenes::Load(scene);
        Step(3);
    }

    void SetClock(engine::DateTime now) {
        engine::Clock::Get().Set(now);
        Step();
    }

    /// Clicks a button that is showing, even a grey one: the panel itself must refuse what is not due.
    void Click(std::string_view path) {
        engine::Object* button = playtest::FindShown(path);
        ASSERT_NE(button, nullptr) << path;
        button->Require<engine::Button>().clicked.Emit();
        Step();
    }

    static std::string TextOf(std::string_view path) {
        return engine::Ref<engine::Object>(playtest::FindShown(path))->GetInChildren<engine::Text>()->Value();
    }

    engine::Ref<NamedMode> mode;

private:
    void BuildMode() {
        using namespace content;
        BuildModeCommons();
        engine::Object& screen = widgets::AddScreen("Display");
        screen.Add<foundation::SharedSave>();
        mode = screen.Add<NamedMode>();
        mode->counter = widgets::AddGroup(screen, "Counter");
        engine::Object& column = AddSideColumn(screen, Side::Left);
        const auto opener = [&](const char* name) -> engine::Button& {
            return AddOpener(column, name, {}, name, widgets::Tone::Yellow).button;
        };
        metascene::BuildDailyQuests(screen, opener("Quests"), "restaurant");
        metascene::BuildLoginCalendar(screen, opener("Login"), [] { return true; });
        metascene::BuildStreakCalendar(screen, opener("Streak"));
    }
};
