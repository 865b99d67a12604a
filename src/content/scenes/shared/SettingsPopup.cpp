/*
 * Assembles the settings popup from rows of switches, link buttons and a footer, and wires each
 * control to the component that acts on it. The widgets supply only the looks and the positions;
 * the foundation components added to the same buttons bring the behaviour. At the end the parts
 * are handed to a UISettingManager, which is also offered to the scene's PopupManager.
 */
#include "content/scenes/shared/SettingsPopup.h"

#include <array>

#include "content/art/widgets/Widgets.h"
#include "engine/scene/Find.h"
#include "foundation/core/GameSettings.h"
#include "foundation/services/DataManager.h"
#include "foundation/ui/PopupManager.h"
#include "foundation/ui/settings/ButtonSwitch.h"
#include "hotel/display/Buttons.h"

namespace content {
namespace {

using namespace widgets;
using foundation::ButtonType;
using foundation::SettingState;

// Returns the button it was given, so that the caller can go on to add the component that does the
// button's real work.
Button& WithSound(Button& button, ButtonType type = ButtonType::Normal) {
    button.Self().Add<foundation::popup::BaseButton>(type);
    return button;
}

// `name` serves three times: as the caption, as the switch's name and, with "Row" added, as the
// card's name.
void AddSwitchRow(Object& body, float y, const char* name, const char* emoji, SettingState setting) {
    Object& row = AddCard(body, std::string(name) + "Row", Top(0, y, 800, 150));
    AddIcon(row, Left(90, 6, 100, 100), icons::Emoji(emoji));
    AddNote(row, Left(345, 6, 350, 90), name, 54).Aligned(Align::Left);

    const Switch widget = AddSwitch(row, name, Right(-145, 6));
    // The switch component gets the knob, both positions and both colours from the widget, so a
    // new look for the switch needs no change here.
    auto& toggle = WithSound(widget.button).Self().Add<foundation::ButtonSwitch>(setting);
    toggle.stateObject = widget.knob;
    toggle.onStatePosition = widget.onPosition;
    toggle.offStatePosition = widget.offPosition;
    toggle.greenColor = widget.onColor;
    toggle.redColor = widget.offColor;
}

void Link(Button& button, std::string url) { WithSound(button).Self().Add<foundation::ButtonURL>(std::move(url)); }

void AddLinks(Object& body) {
    const foundation::settings::LinkAddresses links = foundation::settings::Links();
    struct Social {
        const char* name;
        const char* emoji;
        Tone tone;
        std::string url;
    };
    const std::array<Social, 6> socials{{
        {"Facebook", "👍", Tone::Blue, links.facebook},
        {"YouTube", "📺", Tone::Red, links.youtube},
        {"Twitter", "🐦", Tone::White, links.twitter},
        {"Telegram", "✈️", Tone::Green, links.telegram},
        {"Discord", "🎮", Tone::Purple, links.discord},
        {"Instagram", "📷", Tone::Pink, links.instagram},
    }};

    Object& well = AddWell(body, Top(0, -690, 800, 290));
    AddNote(well, Top(0, -48, 700, 60), "Follow us", 40);
    // Six buttons at steps of 128 run from -320 to 320, evenly about the middle. A width of 110
    // leaves 18 between them, and the captions of 124 leave 4. A seventh would need a smaller step
    // and a new start.
    float x = -320;
    for (const Social& social : socials) {
        Link(AddIconButton(well, social.name, At(x, -6, 110, 118), icons::Emoji(social.emoji), social.tone),
             social.url);
        AddNote(well, At(x, -96, 124, 40), social.name, 23);
        x += 128;
    }
    // Two buttons of 390 centred at -205 and 205 leave a gap of 20 and together span 800, the
    // width of the cards above.
    Link(AddButton(body, "Privacy", Top(-205, -925, 390, 116), "🔒 Privacy", Tone::Blue), links.privacyPolicy);
    Link(AddButton(body, "Terms", Top(205, -925, 390, 116), "📜 Terms", Tone::Blue), links.termsOfUse);
}

/// The version and, in a scene that keeps a cloud copy, how its last write went.
void AddFooter(Object& body, foundation::UISettingManager& settings) {
    const auto addNote = [&body](float x, std::string name) -> Text& {
        return AddNote(body, Bottom(x, 30, 390, 50), "", 34).Colored(kSoftInk).Named(std::move(name));
    };
    // Looked up once, while the popup is being built, so a DataManager must exist by then to get
    // its status line.
    auto* cloud = engine::Find<foundation::DataManager>();
    // With a cloud copy the version moves aside to make room for the status; without one it stands
    // in the middle.
    settings.versionText = addNote(cloud ? -205 : 0, "Version");
    if (!cloud) return;
    // Or "Error Save" would seem to be about the saves on this device.
    AddIcon(body, Bottom(55, 30, 52, 52), icons::Emoji("🌍"));
    cloud->text = addNote(290, "CloudStatus").Aligned(Align::Left);
}

}  // namespace

// Steps of 170 leave 20 between cards that are 150 high.
void AddSwitchRows(Object& body) {
    AddSwitchRow(body, -90, "Music", "🎵", SettingState::Music);
    AddSwitchRow(body, -260, "Sound", "🔊", SettingState::Sound);
    AddSwitchRow(body, -430, "Vibration", "📳", SettingState::Vibration);
}

foundation::UISettingManager& BuildSettingsPopup(Object& screen, Button& opener) {
    Object& root = AddGroup(screen, "UISettingManager");
    const Popup popup = AddPopup(root, "SettingsPopup", "Settings", {900, 1380});
    AddSwitchRows(popup.body);
    AddLinks(popup.body);
    Button& howToPlay = AddButton(popup.body, "HowToPlay", Top(0, -1060, 800, 120), "🎓 How to play", Tone::Yellow);
    WithSound(howToPlay).Self().Add<hotel::ButtonLoadSceneTutorial>();

    // The manager sits on the root group, above the container it is handed, so it stays active
    // when that container is hidden.
    auto& settings = root.Add<foundation::UISettingManager>();
    settings.container = popup.container;
    settings.background = popup.sheet;
    settings.settingButton = opener;
    settings.closeButton = WithSound(popup.close, ButtonType::Close);
    AddFooter(popup.body, settings);
    // These two hang from the sheet, with a negative offset from its foot, so they lie below the
    // sheet and take no room from the body.
    settings.cheatButton = AddButton(popup.sheet, "Cheat", Bottom(-205, -90), "<cash>Grant", Tone::Orange);
    settings.hideUIButton = AddButton(popup.sheet, "HideUI", Bottom(205, -90), "🙈 Hide UI", Tone::Orange);
    settings.hideUIButton->Self().Add<foundation::ButtonHideUI>();

    if (const auto popups = foundation::PopupManager::Instance()) popups->uiSettingManager = settings;
    return settings;
}

}  // namespace content
