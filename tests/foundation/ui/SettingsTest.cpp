/*
 * Clicks the switches and buttons of the settings popup and checks what they change: stored
 * preferences, muted audio sources and hidden objects. OpenPopup builds the popup and opens it by
 * its button; Click then finds a control by name and emits its click directly. Switches act only
 * when their slide has ended, so tests that use them let time pass before looking. Preferences are
 * also read after a new launch or a trip between scenes.
 */
#include "content/scenes/shared/SettingsPopup.h"
#include "engine/audio/AudioSource.h"
#include "engine/storage/Prefs.h"
#include "foundation/ModeTest.h"
#include "foundation/audio/AudioMainManager.h"
#include "foundation/ui/settings/ButtonSwap.h"

namespace foundation {
namespace {

using namespace content::widgets;
using engine::Prefs;

class SettingsTest : public ModeTest {
protected:
    UISettingManager& OpenPopup(bool isCheat = false) {
        UISettingManager* settings = nullptr;
        // The callback fills `settings`, so Build must have run it before the popup is clicked
        // open and returned.
        engine::Build([&] {
            settings = &content::BuildSettingsPopup(*screen, AddButton(*screen, "Open", At(0, 0), ""));
            settings->isCheat = isCheat;
        });
        Click("Open");
        return *settings;
    }

    void Click(std::string_view name) { screen->FindDescendant(name)->Require<Button>().clicked.Emit(); }

    static AudioMainManager& Audio() { return *AudioMainManager::Instance(); }
};

TEST_F(SettingsTest, ASwitchTakesOneClickPerSlideAndActsAtItsEnd) {
    OpenPopup();
    Click("Sound");
    Run(0.2f);
    // Falls within the slide and must be ignored; if it counted, the sound would end up on again.
    Click("Sound");
    EXPECT_FALSE(Audio().sfxAudioSource->mute);
    Run(1);
    // The default of -1 tells a switch that was never stored from one stored as off.
    EXPECT_EQ(Prefs::GetInt("Sound", -1), 0);
    EXPECT_TRUE(Audio().sfxAudioSource->mute && Audio().buyPointSource->mute && avatar->runAudio->mute);
    // The sound switch covers the effects, the purchase sound and the footsteps, but not the
    // music.
    EXPECT_FALSE(Audio().bgAudioSource->mute);
}

TEST_F(SettingsTest, SwapButtonsMeanTheSameAsSwitchesAlsoAfterARestart) {
    Travel("Pool");
    for (const SettingState setting : {SettingState::Music, SettingState::Sound, SettingState::Vibration}) {
        Button& button = AddButton(*screen, "Swap", At(0, 0), "");
        button.Self().Add<ButtonSwap>(setting);
        button.clicked.Emit();
    }

    // The buttons were pressed in the previous run, so everything below comes from the stored
    // preferences.
    Launch();
    for (const char* key : {"Music", "Sound", "Vibration"}) EXPECT_EQ(Prefs::GetInt(key, -1), 0) << key;
    // This key holds the opposite of "Vibration": 1 while that one is 0.
    EXPECT_EQ(Prefs::GetInt("Vabrate"), 1);
    EXPECT_TRUE(Audio().bgAudioSource->mute && Audio().sfxAudioSource->mute && avatar->runAudio->mute);
    EXPECT_FALSE(Audio().isVibrate);
}

TEST_F(SettingsTest, TheHotelsMusicRestsDuringATripAndReturnsAsTheSwitchSays) {
    for (const bool on : {true, false}) {
        Audio().PlayBuyPoint();
        Travel("Pool");
        SetSwitch(SettingState::Music, on);
        // Even when switched on during the trip, the hotel's music stays silent; the choice takes
        // effect on the return.
        EXPECT_TRUE(Audio().bgAudioSource->mute);
        EXPECT_FALSE(Audio().buyPointSource->IsPlaying());
        Travel("Game");
        EXPECT_EQ(Audio().bgAudioSource->mute, !on);
    }
}

TEST_F(SettingsTest, TheDevelopersButtonsAreHiddenUnlessAskedFor) {
    const UISettingManager& shipped = OpenPopup();
    EXPECT_FALSE(shipped.cheatButton->Self().ActiveSelf() || shipped.hideUIButton->Self().ActiveSelf());

    Launch();
    OpenPopup(true).hideUIButton->Self().Require<ButtonHideUI>().objectsToHide = {mode->counter};
    Click("Cheat");
    EXPECT_EQ(std::tuple(mode->cash, mode->gems, mode->coins), std::tuple(1000, 100, 100));
    // The first click hides and the second shows again. The counter is deactivated, while the
    // joystick's knob only turns transparent.
    for (const bool shown : {false, true}) {
        Click("HideUI");
        EXPECT_EQ(mode->counter->ActiveSelf(), shown);
        EXPECT_EQ(avatar->joystick->knob->Require<Rect>().alpha, shown ? 1 : 0);
    }
}

}  // namespace
}  // namespace foundation
