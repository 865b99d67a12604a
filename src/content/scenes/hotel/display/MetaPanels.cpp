#include "content/art/widgets/Icons.h"
#include "content/scenes/hotel/display/Parts.h"
#include "content/scenes/meta/social/Social.h"
#include "content/scenes/shared/SideColumn.h"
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
    Button& opener = AddOpener(group, std::move(name), icons::Emoji(emoji), caption, tone).button;
    display.screen.Add<meta::LevelGate>(opener.Self(), hotel::GameManager::kStaffLevel);
    return opener;
}

}  // namespace

void BuildSocialPanels(const Display& display) {
    BuildLeaderboard(display.panels, display.openers.leaderboard);
    BuildChatLobby(display.panels, AddGated(display, display.social, "Chat", "💬", "Chat", Tone::Blue));
    BuildPlayerCard(display.panels, AddGated(display, display.social, "Me", "🙂", "Profile", Tone::Blue));
}

}  // namespace content::hotelscene
