/*
 * Builds the two travel panels, one for the pool and one for the lift, and connects them to the
 * ways out of the hotel. The panels are built first, and then the components in the world and the
 * opener on the display are pointed at them. The lift's three pages lie side by side behind a
 * clipped window and follow an invisible overlay that the map manager moves.
 */
#include "foundation/travel/TravelPanels.h"

#include <fmt/format.h>

#include "content/scenes/hotel/HotelWorld.h"
#include "content/scenes/hotel/display/Parts.h"
#include "content/scenes/shared/Destinations.h"
#include "content/scenes/shared/PanelFrame.h"
#include "content/scenes/shared/Readout.h"
#include "engine/scene/Scenes.h"
#include "foundation/travel/Lift.h"
#include "foundation/travel/WorldMap.h"
#include "hotel/state/GameManager.h"

namespace content::hotelscene {
namespace {

using namespace destinations;
using namespace metascene;
using engine::Ref;
using foundation::UIMapManager;
using foundation::UIPoolManager;

// Everything is measured from the top, so one layout serves both the pool's card, 750 high, and
// the lift's page, 920 high. The extra height of the page leaves room at its foot for a button.
Object& AddPoster(Object& parent, const engine::Place& place, const Destination& destination) {
    Object& card = AddCard(parent, destination.scene, place, destination.tone, true);
    card.Require<Rect>().clips = true;
    AddPrize(card, Top(0, -290, 500, 500), destination.Picture(), Color::White());
    AddLabel(card, Top(0, -580, 660, 100), destination.title, 80);
    AddLabel(card, Top(0, -665, 620, 60), destination.words, 38);
    return card;
}

UIPoolManager& BuildPoolPanel(Object& panels) {
    const Popup popup = AddPopup(panels, "PoolPanel", "Take a dip?", {900, 1260});
    AddClickSounds(popup.container);
    auto& panel = popup.container.Add<UIPoolManager>();
    AddPoster(popup.body, Top(0, -385, 800, 750), kPool);
    Calls(AddButton(popup.body, "Go", Bottom(0, 215, 620, 150), "🏊 To the pool"), panel, &UIPoolManager::LoadPool);
    Calls(AddButton(popup.body, "Hotel", Bottom(0, 60, 620, 120), "🛎️ Back to reception", Tone::Blue), panel,
          &UIPoolManager::LoadHotel);
    // The panel keeps the close button as cancelBtn, and it starts out hidden.
    panel.cancelBtn = PopIn(Calls(popup.close, panel, &UIPoolManager::CloseUI).Self());
    panel.cancelBtn->SetActive(false);
    return panel;
}

/// `column` is -1, 0 or 1 from the left. Returns the page's button.
Object& AddLiftPage(Object& pages, float column, const Destination& destination, std::string_view caption) {
    Object& card = AddPoster(pages, At(column * UIMapManager::kPageWidth, 0, 720, 920), destination);
    Button& go = AddButton(card, "Go", Bottom(0, 120, 520, 150), caption);
    // The scene is copied into the callback, so a click does not depend on the destination still
    // being there.
    go.clicked.Connect(go, [scene = destination.scene] { engine::Scenes::Load(scene); });
    return go.Self();
}

void AddLiftPages(Object& pages) {
    AddLiftPage(pages, -1, kPool, "🏊 Go swimming");
    // AddLiftPage returns the button, so the tag has to go on its parent, the card.
    AddTag(*AddLiftPage(pages, 0, kHotel, "🛎️ To reception").Parent(), Top(0, -50, 320, 64), "YOU ARE HERE");

    Object& go = AddLiftPage(pages, 1, kRestaurant, "🍽️ Go cooking");
    // The words quote kRestaurantLevel, while what shows is decided by IsOnMap. Change the rule
    // for one and the other needs a look as well.
    const std::string hint = fmt::format("<lock>Opens at <star>{}", hotel::GameManager::kRestaurantLevel);
    Object& lock = AddLabel(*go.Parent(), Bottom(0, 120, 600, 90), hint, 60).Named("Locked").Self();
    const auto isOpen = [] { return IsOnMap(foundation::MapPlace::Restaurant); };
    // The button and the lock share one spot at the foot of the card. They are shown on opposite
    // answers to the same question, so they do not overlap and the spot is not left bare.
    ShowWhile(go, isOpen);
    ShowWhile(lock, std::not_fn(isOpen));
}

UIMapManager& BuildLiftPanel(Object& panels) {
    const Popup popup = AddPopup(panels, "LiftPanel", "Where to?", {940, 1340}, Tone::Purple);
    AddClickSounds(popup.container);
    auto& panel = popup.container.Add<UIMapManager>();
    // UIBase is named because DeActiveUI is inherited from it: the pointer's type belongs to the
    // base, and the compiler could not settle on one class from the panel and the pointer
    // together.
    Calls<foundation::UIBase>(popup.close, panel, &UIMapManager::DeActiveUI);

    Object& window = AddWell(popup.body, Top(0, -495, 860, 980));
    // Without clipping, the neighbouring pages would show beside the window.
    window.Require<Rect>().clips = true;
    panel.overlay = AddGroup(window, "Overlay", At(0, 0));
    // The overlay jumps from page to page, and the pages glide after it.
    Object& pages = AddGroup(window, "Pages", At(0, 0));
    // Each run covers a quarter of what is left, so a gap of 400 shrinks to 300, then 225, and the
    // pages slow down as they arrive. The captured reference is to the object that carries this
    // component.
    pages.Add<Readout>([overlay = panel.overlay, &pages] {
        pages.SetLocalPosition(engine::Lerp(pages.LocalPosition(), overlay->LocalPosition(), 0.25f));
    });
    AddLiftPages(pages);

    panel.btnLeft = AddIconButton(popup.body, "Left", Bottom(-350, 80), icons::Chevron(180));
    panel.btnRight = AddIconButton(popup.body, "Right", Bottom(350, 80), icons::Chevron());
    AddButton(popup.body, "Map", Bottom(0, 80, 460, 132), "🗺️ Island map", Tone::Yellow)
        .Self()
        .Add<foundation::MapUI>();
    return panel;
}

}  // namespace

void BuildTravelPanels(const Display& display, const HotelWorld& world) {
    // The ways out may be switched off while the display is built, and a plain search would then
    // miss the components that are used at once below.
    constexpr auto kHidden = engine::Search::IncludeInactive;
    world.waysOut.GetInChildren<foundation::MapChange>(kHidden)->uiMap = BuildLiftPanel(display.panels);

    UIPoolManager& poolPanel = BuildPoolPanel(display.panels);
    world.waysOut.GetInChildren<foundation::GoToPool>(kHidden)->uiPool = poolPanel;
    Object& opener = display.openers.pool.Self();
    opener.Add<foundation::GoToPool>().uiPool = poolPanel;
    // The opener follows the ways out and shows while they are switched on. The callback holds a
    // Ref of its own because it goes on running after this function ends.
    ShowWhile(opener, [waysOut = Ref<Object>(world.waysOut)] { return waysOut->ActiveSelf(); });
}

}  // namespace content::hotelscene
