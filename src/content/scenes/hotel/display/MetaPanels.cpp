/*
 * Connects the hotel's display to the panels for social features, wardrobe, gifts and shop. Each
 * function builds its panels under the display's panel group and pairs most of them with a button
 * that opens them: either one the display already has or a new one in a side column or drawer. The
 * new ones mostly come through one helper that ties them to the staff level. Panels that the
 * hotel's own code must reach are also written into the shared registry.
 */
#include "content/art/widgets/Icons.h"
#include "content/scenes/hotel/HotelWorld.h"
#include "content/scenes/hotel/display/Parts.h"
#include "content/scenes/meta/daily/Daily.h"
#include "content/scenes/meta/gifts/Gifts.h"
#include "content/scenes/meta/social/Social.h"
#include "content/scenes/meta/wardrobe/Wardrobe.h"
#include "content/scenes/shared/SideColumn.h"
#include "foundation/ui/PanelButtons.h"
#include "hotel/display/Buttons.h"
#include "hotel/display/UIManager.h"
#include "hotel/state/GameManager.h"
#include "meta/LevelGate.h"

namespace content::hotelscene {
namespace {

using namespace metascene;
using engine::Button;
using widgets::Tone;

/// An opener that comes with the hotel's second level, like the first of the display's own.
Button& AddGated(const Display& display, engine::Object& group, std::string name, const char* emoji,
                 std::string_view caption, Tone tone) {
    // The gate is a component of the screen and is only told which opener it governs, so the
    // screen gathers one gate for each call.
    Button& opener = AddOpener(group, std::move(name), icons::Emoji(emoji), caption, tone).button;
    opener.Self().Add<foundation::OpenButtonLevel>();
    display.screen.Add<meta::LevelGate>(opener.Self(), hotel::GameManager::kStaffLevel);
    return opener;
}

}  // namespace

void BuildSocialPanels(const Display& display) {
    BuildLeaderboard(display.panels, display.openers.leaderboard);
    BuildChatLobby(display.panels, AddGated(display, display.social, "Chat", "💬", "Chat", Tone::Blue));
    BuildPlayerCard(display.panels, AddGated(display, display.social, "Me", "🙂", "Profile", Tone::Blue));
}

void BuildWardrobePanels(const Display& display, const HotelWorld& world) {
    DressAvatar(world.player);
    AddPetFollower(world.player);
    // The skin panels come as a pair. Both go into the registry, since the gacha button below
    // opens its panel through UIManager and not through a reference of its own.
    const SkinPanels panels = BuildSkinPanels(display.panels, display.openers.skins);
    display.registry.uiSkin = panels.skins;
    display.registry.uiGachaSkin = panels.gacha;
    BuildAbilityPopup(display.panels, display.openers.abilities);

    engine::Object& style = AddDrawer(display.right, "Style", icons::Emoji("✨"), "Style", Tone::Blue);
    // AddDrawer returns the part that holds the openers, and its parent is what stands in the
    // column. That parent moves to the place right after the skins opener: with skins at index 2,
    // the drawer goes to 3.
    style.Parent()->SetSiblingIndex(display.openers.skins.Self().SiblingIndex() + 1);
    Button& gacha = AddGated(display, style, "Gacha", "🎰", "Gacha", Tone::Blue);
    gacha.Self().Add<hotel::ButtonShowPanel>(&hotel::UIManager::OpenUIGacha);
    gacha.Self().Add<foundation::ButtonOpenUI>();
    BuildCharacterPopups(display.panels, AddGated(display, style, "Outfit", "🎩", "Outfit", Tone::Blue));
    BuildPetPopup(display.panels, AddGated(display, style, "Pets", "🐶", "Pets", Tone::Blue));
}

void BuildGiftPanels(const Display& display) {
    BuildDailyQuests(display.panels, display.openers.quests, "hotel");
    Button& streak = AddGated(display, display.gifts, "Streak", "🔥", "Daily", Tone::Yellow);
    BuildStreakCalendar(display.panels, streak);
    // This opener has no level gate. The calendar gets a condition instead, which reads the
    // hotel's level each time it is called and not once during the build.
    Button& login = AddOpener(display.gifts, "Login", icons::Emoji("🗓️"), "7 days", Tone::Yellow).button;
    BuildLoginCalendar(
        display.panels, login, [] { return meta::HotelLevel() >= hotel::GameManager::kCompassLevel; }, GiftBoxes::With);
    BuildLuckyWheel(display);
    BuildAdRewards(display);
    BuildPiggyBank(display);
}

void BuildOffers(const Display& display) {
    engine::Object& shop = AddDrawer(display.left, "Shop", icons::Emoji("🛒"), "Shop", Tone::Yellow);
    BuildPackShop(display, AddGated(display, shop, "Packs", "🛍️", "Packs", Tone::Yellow));
    BuildExchange(display, AddGated(display, shop, "Trade", "💎", "Trade", Tone::Yellow));
    BuildDailyOffer(display, AddGated(display, shop, "Deal", "🏷️", "Offer", Tone::Yellow));
    BuildPackageOffer(display, AddGated(display, shop, "Parcels", "📦", "Packages", Tone::Yellow));
    // These last two get no opener from here, unlike the four in the drawer.
    BuildBagOffer(display);
    BuildShortageOffers(display);
}

}  // namespace content::hotelscene
