#pragma once

#include "content/scenes/shared/PanelFrame.h"

/// What the files of the skin shop and the gacha build for each other.
namespace content::metascene {

/// A full-screen page called `name`, with `panel` mounted on it. Its openers should carry a `ButtonOpenUI`, since its
/// close button brings the display's top bar back.
Popup AddPanelPage(foundation::UICtrl& panel, std::string name, std::string_view title, Tone tone);

/// The gems, tickets and ability coins, under a page's title. Flying tickets land there while the page is open.
/// Returns the ticket count, which `showsTickets` or else its owner keeps up to date.
engine::Ref<Text> AddBalances(const Popup& page, bool showsTickets = true);

/// A green tick on the corner of a card, inside a bright frame round it. Hidden at first.
Object& AddChosenMark(Object& card);
/// The frame alone.
Object& AddHighlight(Object& card);

foundation::GachaPanel& BuildGachaPanel(Object& panels);
/// Fills `page`, and adds the ladder's component to `panel`. The `dots` show while a step can be bought.
void BuildAbilityPage(Object& panel, Object& page, std::vector<engine::Ref<Object>> dots);

}  // namespace content::metascene
