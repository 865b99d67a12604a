/*
 * Supplies the parts that the wardrobe's pages share: the full-screen frame, the row of balances,
 * and the frames that mark a card. AddBalances puts a small component on its row, which copies the
 * running mode's amounts into the texts for as long as the row is shown.
 */
#include "content/scenes/meta/wardrobe/Pages.h"

#include "foundation/core/RunningMode.h"
#include "foundation/effects/FXManager.h"
#include "foundation/ui/PanelButtons.h"

namespace content::metascene {
namespace {

/// Shows the running mode's balances.
class Balances : public engine::Component {
public:
    engine::Ref<Text> gems;
    engine::Ref<Text> tickets;
    engine::Ref<Text> coins;
    foundation::ModeDisplay::Counter ticketCounter;

private:
    // Registered at each showing, so that the ticket counter is the one on the page opened last.
    void OnEnable() override {
        foundation::FXManager::Instance()->SetPageCounter(foundation::Currency::Ticket, ticketCounter);
    }

    // Copies the amounts every frame, so no one has to report a change. It needs a running mode
    // for as long as the row is shown. The tickets are unset when their owner keeps the count.
    void OnLateUpdate() override {
        const foundation::RunningMode& mode = *foundation::RunningMode::Current();
        gems->Set(mode.Gems());
        if (tickets) tickets->Set(mode.GachaTickets());
        coins->Set(mode.AbilityCoins());
    }
};

}  // namespace

Popup AddPanelPage(foundation::UICtrl& panel, std::string name, std::string_view title, Tone tone) {
    const Popup page = AddPage(panel.Self(), std::move(name), title, tone);
    // It covers the display's top bar, which its openers hide.
    panel.backGround = page.container;
    page.close.Self().Add<foundation::ButtonCloseUISkins>();
    AddClickSounds(panel.Self());
    return page;
}

engine::Ref<Text> AddBalances(const Popup& page, bool showsTickets) {
    Object& row = FadeIn(AddGroup(page.container, "Balances", Top(0, -250, 900, 64)));
    const Counter tickets = AddCounter(row, "Tickets", At(10, 0, 220, 62), icons::Ticket());
    auto& balances = row.Add<Balances>();
    balances.gems = AddCounter(row, "Gems", At(-270, 0, 220, 62), icons::Gem()).value;
    balances.coins = AddCounter(row, "Coins", At(290, 0, 220, 62), icons::Coin()).value;
    // The text is returned either way, but without this link Balances leaves it alone and the
    // caller must fill it.
    if (showsTickets) balances.tickets = tickets.value;
    balances.ticketCounter = {tickets.icon.Self(), tickets.root};
    return tickets.value;
}

Object& AddHighlight(Object& card) {
    // The bright line is inset by 4 and is 8 thick, so it covers 4 to 12 of the 15 of ink and
    // leaves a dark edge on both sides. Its radius is smaller by the same 4, which keeps the
    // corners parallel.
    const Sprite frame = Sprite::Stack({
        {Sprite::Box(44, Color::Clear()).Bordered(15, kInk)},
        {Sprite::Box(40, Color::Clear()).Bordered(8, kHighlight), engine::Insets::All(4)},
    });
    // The negative margin lets the frame reach 8 beyond the card on each side.
    Object& highlight = AddImage(card, "Highlight", Stretch(-8), frame).Self();
    highlight.SetActive(false);
    return highlight;
}

Object& AddChosenMark(Object& card) {
    Object& mark = AddHighlight(card);
    // A child of the frame, so that one SetActive shows or hides both.
    PopIn(AddImage(mark, "Tick", TopRight(-24, -20, 84, 84), icons::Tick()).Self());
    return mark;
}

}  // namespace content::metascene
