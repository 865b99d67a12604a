/*
 * Builds two popups that offer something for watching an ad: cash when the player runs short, and
 * a ride to try. Each is a frame with a prize, labels that start empty and two buttons, all handed
 * to a controller that fills in the offer when it is made.
 */
#include "content/art/pool/Fittings.h"
#include "content/scenes/meta/wardrobe/Showcase.h"
#include "content/scenes/pool/display/Parts.h"
#include "content/scenes/shared/PanelFrame.h"
#include "engine/render/ModelRenderer.h"
#include "pool/display/CanvasUIManager.h"
#include "pool/display/Panels.h"

namespace content::poolscene {

using namespace widgets;

namespace {

constexpr Color kGlow = Color::Hex(0xffd23f);
/// The longest ride, as it turns, and its hovering.
constexpr metascene::Framing kRideFraming{.bottom = -0.25f, .top = 1.75f, .pitch = 30};

}  // namespace

void BuildCashOffer(Object& panels) {
    const Popup popup = AddPopup(panels, "NotEnough", "Out of cash?", {860, 980}, Tone::Green);
    AddPrize(popup.body, Top(0, -200, 290, 290), icons::Cash());
    AddNote(popup.body, Top(0, -550, 720, 110), "Enough to finish this one,\nwith some to spare!", 42);

    // Sits on the panels, outside the popup it controls, so that it stays active while the popup
    // is closed.
    auto& offer = panels.Add<pool::UINotEnoughManager>();
    offer.container = popup.container.Add<foundation::UIBase>();
    offer.moneyTxt = AddLabel(popup.body, Top(0, -410, 600, 120), "", 104).Colored(kGain).Named("Amount");
    offer.adsButton = AddButton(popup.body, "Ads", Bottom(0, 90, 460, 144), "<ad>Get it", Tone::Blue);
    offer.closeButton = popup.close;
    AddClickSounds(popup.container);
}

void BuildItemOffer(Object& panels, pool::CanvasUIManager& hud) {
    const Popup popup = AddPopup(panels, "ItemOffer", "Take a ride!", {860, 1000}, Tone::Pink);

    // Unlike the cash offer's controller, this one sits on the popup's own container and is
    // reached through the hud, which gets it at the end.
    auto& offer = popup.container.Add<pool::UIItem>();
    Object& prize = AddGroup(popup.body, "Prize", Top(0, -220, 330, 330));
    // The negative inset lets the rays reach 165 past the prize on each side, 660 across for a
    // prize of 330. They are added before the ride and so lie behind it.
    AddRays(prize, Stretch(-165), kGlow, 14);
    const metascene::Showcase ride = metascene::AddShowcase(prize, "Ride", Sized(330, 330), kRideFraming);
    // The stage starts without a model; the controller gets the renderer so that it can show the
    // ride on offer.
    offer.meshRenderer = resort::fittings::OnDisplay(ride.stage.AddChild("Ride", {}, 200), {});
    offer.nameItem = AddLabel(popup.body, Top(0, -470, 700, 100), "", 76).Colored(kHighlight).Named("Name");
    offer.benefit = AddNote(popup.body, Top(0, -570, 720, 70), "", 42).Named("Benefit");
    offer.adsButton = AddButton(popup.body, "Ads", Bottom(0, 90, 460, 144), "<ad>Get it", Tone::Blue);
    offer.closeButton = popup.close;
    AddClickSounds(popup.container);
    hud.uiItem = offer;
}

}  // namespace content::poolscene
