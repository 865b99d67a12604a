/*
 * Builds the screens that can lie over any scene: the ad card, the countdown to an ad, the
 * connectivity popup, the save notices and the question before quitting. Each builder makes a
 * screen at its own place in screen_order, draws the parts, then adds a component to the screen
 * and hands it the parts that it controls. That component sits on the screen itself and not on the
 * part that is shown and hidden, so hiding the part leaves the component's object active. Buttons
 * get their feel one by one here, through BaseButton, and not from AddClickSounds.
 */
#include "content/scenes/shared/Overlays.h"

#include <array>

#include "content/art/widgets/Widgets.h"
#include "content/scenes/shared/PanelFrame.h"
#include "content/scenes/shared/ScreenOrder.h"
#include "foundation/services/AdCard.h"
#include "foundation/services/InternetCheck.h"
#include "foundation/services/UIInterManager.h"
#include "foundation/ui/BaseButton.h"
#include "foundation/ui/BasePopup.h"
#include "foundation/ui/QuitQuestion.h"
#include "foundation/ui/SaveNotices.h"

namespace content {
namespace {

using namespace widgets;
using foundation::ButtonType;

/// One of the game's own modes, as an ad praises it.
struct Poster {
    // Becomes the name of the poster's object, whereas the title is what the player reads.
    const char* name;
    const char* title;
    const char* pitch;
    Tone tone;
    const char* hero;
    // Exactly four, one for each of the spots in AddPoster.
    std::array<const char*, 4> extras;
};

constexpr std::array<Poster, 3> kPosters{{
    {"Restaurant",
     "The Restaurant",
     "Seat your guests, serve them fast\nand put on a show!",
     Tone::Orange,
     "🍔",
     {"🍕", "🍺", "🍰", "🍝"}},
    {"Pool",
     "Pool & Spa",
     "Sunbeds, saunas and mud baths.\nDive right in!",
     Tone::Blue,
     "🏖️",
     {"🍹", "☀️", "🐠", "🌴"}},
    {"Puzzle",
     "Drone Puzzle",
     "Trap every rogue drone\nbefore it slips away!",
     Tone::Purple,
     "🛸",
     {"🧩", "⚡", "🏆", "🎯"}},
}};

// Lays out one poster on a sheet of 940 by 1280 and returns that sheet with its pop-in effect. All
// posters take the same place on the card, so they overlap if more than one is active.
Object& AddPoster(Object& parent, const Poster& poster) {
    const Shades shades = ShadesOf(poster.tone);
    const Sprite face = Sprite::Box(64).Gradient(shades.light, shades.dark).Bordered(12, Color::White());
    Object& sheet = AddImage(parent, poster.name, At(0, 30, 940, 1280), face).Self();
    AddPrize(sheet, At(0, 70, 420, 420), icons::Emoji(poster.hero), Color::White());

    // Offsets from the middle of the sheet. An icon is 170 wide, so one at x = 310 spans 225 to
    // 395: clear of the hero, which reaches 210, and inside the sheet's edge at 470.
    constexpr std::array<Vec2, 4> kSpots{{{-310, 320}, {315, 300}, {-315, -150}, {310, -170}}};
    for (size_t i = 0; i < kSpots.size(); ++i) {
        Object& extra = AddIcon(sheet, At(kSpots[i].x, kSpots[i].y, 170, 170), icons::Emoji(poster.extras[i])).Self();
        // Icons on the right tilt one way and those on the left the other, which frames the hero
        // evenly.
        extra.SetLocalEuler({0, 0, kSpots[i].x > 0 ? -12.0f : 12.0f});
        // The last argument runs 1.5, 1.75, 2 and 2.25, so the four never settle into one shared
        // rhythm.
        Bob(extra, {0, 22}, 1.5f + 0.25f * static_cast<float>(i));
    }
    AddLabel(sheet, Top(0, -130, 820, 130), poster.title, 100).Colored(kHighlight);
    AddLabel(sheet, Bottom(0, 245, 840, 150), poster.pitch, 52);
    AddTag(sheet, Bottom(0, 95, 470, 76), "Here in Bellhop!", Tone::Green);
    return PopIn(sheet);
}

}  // namespace

// Builds the full-screen ad with its posters, close button and progress bar. Everything visible
// hangs from the group "Ad", so the component can show or hide it all through that one object.
foundation::AdCard& BuildAdCard() {
    Object& screen = AddScreen("AdCard", screen_order::kAdCard);
    Object& card = AddGroup(screen, "Ad");
    // The card starts hidden, and nothing in this builder shows it.
    card.SetActive(false);
    AddBackdrop(card, Color::Hex(0x4a3a8c), Color::Hex(0x1d1440));

    auto& ad = screen.Add<foundation::AdCard>();
    ad.card = card;
    // Keeps the order of kPosters, so index 0 is the restaurant, 1 the pool and 2 the puzzle.
    for (const Poster& poster : kPosters) ad.posters.emplace_back(AddPoster(card, poster));
    AddTag(card, TopLeft(150, -130, 160, 76), "AD", Tone::Yellow);
    ad.closeButton = AddCloseButton(card, TopRight(-125, -130));
    ad.closeButton->Self().Add<foundation::popup::BaseButton>(ButtonType::Close);
    const Bar bar = AddBar(card, "Progress", At(0, -740, 780, 92), Tone::Green);
    ad.progress = bar.fill;
    ad.caption = bar.caption;
    return ad;
}

// Builds the short break announced before an ad. Two components share the work: UIInterController
// sits on the overlay that comes and goes, while UIInterManager sits on the screen and holds the
// overlay, the dial's fill and the number.
foundation::UIInterManager& BuildInterstitialCountdown() {
    Object& screen = AddScreen("Interstitial", screen_order::kCountdown);
    Object& overlay = AddGroup(screen, "Countdown");
    overlay.SetActive(false);
    overlay.Add<foundation::UIInterController>();
    FadeIn(AddDimmer(overlay, 0.5f).Self());

    Object& sheet = PopIn(AddImage(overlay, "Sheet", At(0, 60, 700, 640), PanelFace()).Self());
    AddRibbon(sheet, Top(0, -6, 560, 132), "☕ Coffee break", Tone::Orange);
    const Dial dial = AddDial(sheet, "Timer", At(0, 30, 320, 320), {}, Tone::Orange);
    AddNote(sheet, Bottom(0, 115, 600, 80), "A short ad is on its way", 44);

    auto& countdown = screen.Add<foundation::UIInterManager>();
    countdown.uiInter = overlay;
    countdown.imageTimer = dial.fill;
    // Starts empty and fills the dial's whole area, so that the text stands in the middle of the
    // ring.
    countdown.timerText = AddLabel(dial.root, Stretch(), "", 150);
    return countdown;
}

// Builds the popup for a lost connection. It isn't mounted on a BasePopup: InternetCheck gets the
// container itself, and both the retry button and the red cross call its methods.
foundation::InternetCheck& BuildConnectivityOverlay() {
    Object& screen = AddScreen("InternetCheck", screen_order::kConnectivity);
    const Popup popup = AddPopup(screen, "NoConnection", "No connection", {860, 860}, Tone::Red);
    Wiggle(AddIcon(popup.body, Top(0, -150, 260, 260), icons::Emoji("📡")).Self());
    AddNote(popup.body, At(0, -50, 720, 150), "The server can't be reached.\nRetry, or close this to play on.", 40);

    // Stands at the same place as the retry button below, so the two would overlap if shown
    // together. The check holds both of them.
    Object& waiting = AddGroup(popup.body, "Waiting", Bottom(0, 95, 300, 100));
    for (const int dot : {-1, 0, 1}) {
        const auto shift = static_cast<float>(dot);
        Object& ball = AddImage(waiting, "Dot", At(80 * shift, -15, 48, 48), Sprite::Round(kSoftInk)).Self();
        // For -1, 0 and 1 the balls sit at x = -80, 0 and 80 and get 0.62, 0.7 and 0.78, so they
        // bounce slightly out of step.
        Bob(ball, {0, 36}, 0.7f + 0.08f * shift);
    }
    Button& retry = AddButton(popup.body, "Retry", Bottom(0, 95), "🔄 Retry");
    retry.Self().Add<foundation::popup::BaseButton>();

    auto& check = screen.Add<foundation::InternetCheck>();
    check.internetUI = popup.container;
    check.loadingAnim = waiting;
    check.retryButton = retry.Self();
    retry.clicked.Connect(&check, &foundation::InternetCheck::CheckIntenetConnection);
    // The cross must go through the check and not just hide the popup, because closing it here
    // means choosing to play offline.
    popup.close.clicked.Connect(&check, &foundation::InternetCheck::PlayOffline);
    return check;
}

// Builds two separate notices under one component: a line at the foot of the screen for a save
// that hasn't gone through yet, and a popup for saved data that was lost.
foundation::SaveNotices& BuildSaveNotices() {
    Object& screen = AddScreen("SaveNotices", screen_order::kSaveNotices);
    auto& notices = screen.Add<foundation::SaveNotices>();

    // Small and out of the way: the game goes on, and the notice goes once the disk takes the save.
    Object& notice = AddGroup(screen, "Unsaved", Bottom(0, 40, 620, 70));
    notice.SetActive(false);
    AddLabel(notice, Stretch(), "⚠️ Saving failed, trying again…", 40);
    Wiggle(notice);
    notices.unsavedNotice = notice;

    // Room for three files lost at once, with the folder that holds them.
    const Popup popup = AddPopup(screen, "SaveLost", "Save damaged", {920, 1040}, Tone::Red);
    AddIcon(popup.body, Top(0, -80, 180, 180), icons::Emoji("📂"));
    // The text is left empty, since what was lost is known only at run time. The component keeps
    // the label.
    notices.lostText = AddNote(popup.body, At(0, 10, 820, 480), "", 38).Named("Message");
    Button& ok = AddButton(popup.body, "Ok", Bottom(0, 80), "👍 OK");
    ok.Self().Add<foundation::popup::BaseButton>();
    popup.close.Self().Add<foundation::popup::BaseButton>(ButtonType::Close);

    auto& shell = screen.Add<foundation::BasePopup>();
    Mount(shell, popup);
    // OK does the same as the red cross, which Mount has already connected to Hide.
    Calls(ok, shell, &foundation::BasePopup::Hide);
    notices.lostPopup = shell;
    return notices;
}

// Builds the farewell popup. Mount connects only the red cross; the two large buttons are handed
// to QuitQuestion, and no action is attached to them here.
foundation::QuitQuestion& BuildQuitQuestion() {
    Object& screen = AddScreen("QuitQuestion", screen_order::kQuitQuestion);
    const Popup popup = AddPopup(screen, "Quit", "Leaving?", {860, 820}, Tone::Orange);
    Wiggle(AddIcon(popup.body, Top(0, -130, 230, 230), icons::Emoji("👋")).Self());
    AddNote(popup.body, At(0, -40, 720, 130), "Your progress is saved.\nSee you soon!", 44);
    // Each button is 360 wide and centred 200 from the middle, so they span -380 to -20 and 20 to
    // 380, which leaves a gap of 40 and fits the popup's 860.
    Button& stay = AddButton(popup.body, "Stay", Bottom(-200, 80, 360, 136), "▶️ Play on", Tone::Blue);
    Button& quit = AddButton(popup.body, "Quit", Bottom(200, 80, 360, 136), "👋 Quit", Tone::Red);
    // Escape, then Enter, ends the game from the keyboard alone.
    quit.shortcut = engine::Key::Enter;
    for (Button* button : {&stay, &quit}) button->Self().Add<foundation::popup::BaseButton>();
    popup.close.Self().Add<foundation::popup::BaseButton>(ButtonType::Close);

    auto& shell = screen.Add<foundation::BasePopup>();
    Mount(shell, popup);

    auto& question = screen.Add<foundation::QuitQuestion>();
    question.popup = shell;
    question.quitButton = quit;
    question.stayButton = stay;
    return question;
}

}  // namespace content
