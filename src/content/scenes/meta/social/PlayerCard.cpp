/*
 * Builds the player's card and the options that open from it. Both popups are framed panels whose
 * component receives references to the texts, icons and buttons made here, so the code lays out
 * widgets and leaves their content to those components. BuildPlayerCard is the way in: it ties the
 * card to its opener, and its own button closes the card and opens the options.
 */
#include "content/scenes/meta/social/Social.h"
#include "content/scenes/meta/wardrobe/Portraits.h"
#include "content/scenes/shared/PanelFrame.h"
#include "engine/platform/Application.h"
#include "foundation/services/ReviewClient.h"
#include "foundation/ui/settings/ButtonSwap.h"
#include "hotel/display/Buttons.h"
#include "meta/profile/UIProfile.h"
#include "meta/profile/UIProfileCan.h"

namespace content::metascene {
namespace {

using foundation::SettingState;

// The name serves both as the cell's object name and as the caption under the button. ButtonSwap
// sits on the button's own object and gets the two faces it switches between.
void AddSwap(Object& row, const char* name, const char* emoji, SettingState setting) {
    Object& cell = AddGroup(row, name, Sized(210, 250));
    Button& button = AddIconButton(cell, "Swap", Top(0, -95, 180, 190), Emoji(emoji));
    auto& swap = button.Self().Add<foundation::ButtonSwap>(setting);
    swap.imageFirst = ButtonFace(Tone::Green);
    swap.imageSecond = ButtonFace(Tone::Grey);
    AddNote(cell, Bottom(0, 24, 210, 48), name, 38);
}

// Returns the component without tying it to a button, so the caller has to provide the opener.
meta::UISetting& BuildOptions(Object& panels) {
    const auto [options, body, popup] =
        AddFramed<meta::UISetting>(panels, "Options", "Options", {860, 960}, Tone::Blue);
    options.nameText = AddLabel(body, Top(0, -50, 700, 80), "", 58).Plain().Colored(kHighlight).Named("Name");
    Object& switches = AddRow(AddWell(body, Top(0, -270, 780, 310)), At(0, -4), 30);
    AddSwap(switches, "Music", "🎵", SettingState::Music);
    AddSwap(switches, "Sound", "🔊", SettingState::Sound);
    AddSwap(switches, "Vibration", "📳", SettingState::Vibration);

    // One label serves three messages: the question at first, then the answer to whichever button
    // was pressed last.
    Text& remark = AddNote(body, Top(0, -525, 740, 150), "Enjoying your stay?", 40).Named("Remark");
    options.remarkText = remark;
    // The handler keeps a reference to the remark, so the label must live as long as the button.
    // Both are children of the same body.
    AddButton(body, "Rate", Bottom(-198, 80), "<star>Rate us", Tone::Orange).clicked.Connect(options, [&remark] {
        foundation::ReviewClient::Instance()->RequestReview();
        remark.Set("Thank you! 💖");
    });
    AddButton(body, "About", Bottom(198, 80), "🛎️ About", Tone::Purple).clicked.Connect(options, [&remark] {
        remark.Set(fmt::format("Bellhop {}\nA hotel to run with one finger.", engine::Application::Version()));
    });

    // Hung on the sheet instead of the body, with a negative offset that puts it below the bottom
    // edge.
    Object& cheat = AddButton(popup.sheet, "Cheat", Bottom(0, -90), "<cash>Grant", Tone::Orange).Self();
    cheat.Add<hotel::ButtonCheat>(hotel::ButtonCheat::Grant::Cash);
    options.buttonCheat = cheat;
    return options;
}

// `y` is the middle of the counter, and the heading sits 72 above it: a figure at -160 has its
// heading at -88. Returns the number's text for the caller to bind.
Text& AddFigure(Object& body, const char* name, float y, std::string_view heading, Sprite icon) {
    AddNote(body, Top(200, y + 72, 380, 46), heading, 34);
    return AddCounter(body, name, Top(215, y, 330, 80), std::move(icon)).value;
}

}  // namespace

void BuildPlayerCard(Object& panels, Button& opener) {
    const auto [card, body, popup] =
        AddFramed<meta::UIProfileCan>(panels, "PlayerCard", "Profile", {920, 1060}, Tone::Blue);
    Opens(opener, card);
    Object& portrait = AddCard(body, "Portrait", Top(-225, -220, 370, 410), Tone::Blue, true);
    AddRays(portrait, Sized(470, 470), Color::White());
    // The icon starts without a sprite. The card is given both the icon and the function that
    // makes a portrait for it.
    card.portrait = AddIcon(portrait, At(0, 8, 340, 340), {});
    card.portraitOf = SkinPortrait;
    card.levelText = AddFigure(body, "Level", -160, "Hotel level", icons::Star());
    card.earnedText = AddFigure(body, "Earned", -340, "Cash collected", icons::Cash());

    Object& naming = AddWell(body, Top(0, -575, 840, 230));
    AddNote(naming, Top(0, -44, 760, 50), "Your name on the leaderboard", 36);
    // The name has a component of its own, on the well, with the field and the button that applies
    // it.
    auto& name = naming.Add<meta::UISetNameHotel>();
    name.nameInput = AddField(naming, "NameField", At(-125, -30, 540, 116), "Your name");
    name.btnApply = AddButton(naming, "Apply", At(280, -30, 230, 120), "✏️ Save");

    // No handler is connected here, since the component on the button's object does the loading.
    AddButton(body, "Statistics", Bottom(-212, 80, 404, 140), "📊 Statistics", Tone::Orange)
        .Self()
        .Add<meta::ButtonLoadSceneProfile>();
    Button& more = AddButton(body, "More", Bottom(212, 80, 404, 140), "🔧 Options", Tone::Purple);
    // The card goes first, so that it doesn't free the avatar beneath the options.
    Calls<foundation::UICtrl>(more, card, &foundation::UICtrl::Close);
    Opens(more, BuildOptions(panels));
}

}  // namespace content::metascene
