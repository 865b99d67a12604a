/*
 * Builds the restaurant's simpler panels: settings, the offer when cash runs out, the opening gift
 * and the loading screen. The first three share the common frame, while the loading screen paints
 * its own backdrop. Texts that depend on the game are stored in the panel's component to be filled
 * in later.
 */
#include "content/scenes/restaurant/display/Parts.h"
#include "content/scenes/shared/SettingsPopup.h"
#include "restaurant/display/Panels.h"

namespace content::restaurantscene {

using namespace metascene;

void BuildSettingsPanel(Object& panels, Button& opener) {
    const auto [panel, body, popup] =
        AddFramed<restaurant::UICtrl>(panels, "SettingsPopup", "Settings", {900, 700}, Tone::Blue);
    AddSwitchRows(body);
    Opens(opener, panel);
}

void BuildNotEnoughPanel(Object& panels) {
    const auto [panel, body, popup] =
        AddFramed<restaurant::UINotEnough>(panels, "NotEnough", "Out of cash!", {900, 980}, Tone::Orange);
    AddPrize(body, Top(0, -190, 250, 250), icons::Emoji("👛"));
    panel.textPriceLeft = AddCounter(body, "PriceLeft", Top(10, -410, 280, 88), icons::Cash()).value;
    AddNote(body, Top(0, -540, 740, 130), "That much is left to pay.\nFinish it right now?", 44);
    Object& offers = AddRow(body, Bottom(0, 90));
    // No place is given for either button, because the row lays them out.
    panel.buttonAds = AddButton(offers, "Ads", {}, "<ad>Free", Tone::Blue);
    // The price is read from the panel once, so the caption does not follow a later change of
    // gemAmount.
    panel.buttonGem = AddButton(offers, "Gems", {}, "<gem>" + std::to_string(panel.gemAmount), Tone::Purple);
}

void BuildRewardPanel(Object& panels) {
    const auto [panel, body, popup] =
        AddFramed<restaurant::UIRewardCash>(panels, "RewardCash", "We're open!", {860, 960}, Tone::Green);
    AddPrize(body, Top(0, -200, 280, 280), icons::Cash());
    // Left empty here, since the amount is not known while building.
    panel.textAmountCash = AddLabel(body, Top(0, -410, 500, 130), "", 110).Colored(kGain).Named("Amount");
    AddNote(body, Top(0, -540, 700, 110), "A little something to get you started.", 42);
    Calls(AddButton(body, "Claim", Bottom(0, 90), "🎁 Claim"), panel, &restaurant::UIRewardCash::Close);
}

void BuildLoadingPanel(Object& panels) {
    auto& panel = AddGroup(panels, "UILoading").Add<restaurant::UILoading>();
    // The visible part is a child of the object that carries UILoading, so it can be hidden
    // without switching that component off.
    Object& screen = AddGroup(panel.Self(), "Loading");
    panel.backGround = screen;
    const Shades shades = ShadesOf(Tone::Orange);
    AddBackdrop(screen, shades.light, shades.dark);
    AddPrize(screen, At(0, 160, 400, 400), icons::Emoji("🍽️"), Color::White());
    AddLabel(screen, At(0, -230, 900, 100), "Laying the tables...", 64);
    // FillLoading goes on the bar's fill, not on the bar itself.
    AddBar(screen, "Bar", At(0, -350, 720, 68), Tone::Yellow).fill.Self().Add<restaurant::FillLoading>().timeFill =
        1.5f;
}

}  // namespace content::restaurantscene
