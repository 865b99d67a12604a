/*
 * Supplies what the puzzle's scenes share: the stores, the camera, button wiring, the coin bar and
 * the settings popup. A scene calls BuildStores before it asks a store for its Instance, and later
 * calls find the stores already there. The widget functions build under a given parent, attach the
 * component that works the widget, and return it for the caller to set up further.
 */
#include "content/scenes/drone/Parts.h"

#include "content/art/drone/PuzzleSounds.h"
#include "content/scenes/shared/Commons.h"
#include "drone/display/UISettings.h"
#include "drone/stores/CenterGameData.h"
#include "drone/stores/CenterPlayerData.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Camera.h"

namespace content::dronescene {
namespace {

// A toggle needs a separate object for each state, so a second knob with the same sprite is laid
// at the switch's off position in its off color. The result holds the button, the on knob and the
// off knob, in that order.
drone::UISettings::Toggle AddToggle(Object& body, float y, const char* name, const char* emoji) {
    Object& row = AddCard(body, std::string(name) + "Row", Top(0, y, 760, 150));
    AddIcon(row, Left(90, 6, 100, 100), icons::Emoji(emoji));
    AddNote(row, Left(335, 6, 330, 90), name, 54).Aligned(Align::Left);

    const Switch widget = AddSwitch(row, name, Right(-145, 6));
    Image& offKnob = AddImage(widget.button.Self(), "Off", Sized(104, 108), widget.knob.sprite);
    offKnob.Area().SetAnchoredPosition(widget.offPosition);
    offKnob.color = widget.offColor;
    return {Wire(widget.button), PopIn(widget.knob.Self()), PopIn(offKnob.Self())};
}

}  // namespace

void BuildStores() {
    BuildServices();
    // One store answers for all three, as they are made together below. BuildServices stands
    // before this check and so runs on every call.
    if (drone::CenterGameData::Instance()) return;

    Object& stores = Object::Create("PuzzleStores");
    stores.Add<drone::CenterGameData>();
    stores.Add<drone::CenterPlayerData>();
    auto& settings = stores.Add<drone::CenterSettingsData>();
    settings.musicSource = stores.Add<engine::AudioSource>();
    settings.musicSource->clip = sounds::PuzzleMusic();
    settings.musicSource->loop = true;
    settings.sfxSource = stores.Add<engine::AudioSource>();
    settings.sfxClips = sounds::PuzzleEffects();
}

void BuildCamera(engine::Vec3 focus, float pitch, float distance, float fieldOfView) {
    const float angle = glm::radians(pitch);
    // For a pitch of 61 and a distance of 48, the camera stands about 42 above the focus and 23 in
    // front of it along z.
    Object& lens = Object::Create("Camera", focus + engine::Vec3(0, std::sin(angle), std::cos(angle)) * distance);
    lens.LookAt(focus);
    auto& camera = lens.Add<engine::Camera>();
    camera.fieldOfView = fieldOfView;
    // Both planes follow the distance: at 48 they lie at 12 and 120, and whatever is outside that
    // range is not drawn.
    camera.nearPlane = distance / 4;
    camera.farPlane = distance * 2.5f;
    // High, so that a drone's shadow falls on its own pad.
    camera.lighting.towardSun = {0.2f, 1, 0.35f};
}

Button& Wire(Button& button, std::function<void()> action, drone::SoundEnum sound) {
    button.Self().Add<drone::ButtonSound>(sound);
    // An empty function is not connected, so Wire also serves buttons that need just the sound.
    if (action) button.clicked.Connect(button, std::move(action));
    return button;
}

Object& AddCoinBar(Object& parent, const Place& place) {
    const Counter counter = AddCounter(parent, "Coins", place, icons::Coin());
    counter.root.Add<drone::CoinBar>().valText = counter.value;
    return counter.root;
}

drone::UISettings& AddSettings(Object& screen) {
    const Popup popup = AddPopup(screen, "SettingsPopup", "Settings", {860, 720}, Tone::Purple);
    auto& settings = popup.container.Add<drone::UISettings>();
    settings.music = AddToggle(popup.body, -95, "Music", "🎵");
    settings.sound = AddToggle(popup.body, -265, "Sound", "🔊");
    settings.vibrate = AddToggle(popup.body, -435, "Vibration", "📳");
    // Holds a Ref of its own, since popup is a local that is gone when the button is clicked. The
    // panel is hidden, not destroyed, and can be opened again.
    Wire(
        popup.close, [panel = Ref<Object>(popup.container)] { panel->SetActive(false); }, drone::SoundEnum::Close);
    return settings;
}

}  // namespace content::dronescene
