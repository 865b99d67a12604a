/*
 * Builds the puzzle's playing screen: the top bar, the help buttons, the coaching, and the popups
 * for settings, time running out, winning and losing. What the display must update later is handed
 * over by filling fields of GameplayUIController and of the components on the popups. The rest
 * looks after itself: small Readout and ShowWhile functions ask the GameplayController for its
 * state and adjust a colour, a text or a picture. Buttons call the controller directly, except for
 * the help and offer buttons, which belong to their components.
 */
#include <algorithm>
#include <utility>

#include "content/art/drone/Drones.h"
#include "content/art/hints/Hands.h"
#include "content/scenes/drone/Parts.h"
#include "content/scenes/shared/Readout.h"
#include "content/scenes/shared/ScreenOrder.h"
#include "drone/board/GameplayController.h"
#include "drone/board/GameplayLevel.h"
#include "drone/board/GameplayNode.h"
#include "drone/display/GameplayUIController.h"
#include "drone/display/HelpButtons.h"
#include "drone/display/Results.h"
#include "drone/display/UISettings.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"

namespace content::dronescene {
namespace {

using drone::GameplayController;
using Game = Ref<GameplayController>;

constexpr float kHurrySeconds = 20;

/// Nearly a full circle: clockwise for a `direction` of 1, and the other way for -1.
Sprite TurningArrow(float direction) {
    std::vector<Vec2> arc;
    // Steps of 15 are exact in a float, so the end at 365 is included: 19 points over 270 degrees.
    for (float degrees = 95; degrees <= 365; degrees += 15) {
        const Vec3 point = Around(degrees, 29, 0);
        arc.emplace_back(direction * point.x, point.z - 5);
    }
    const Sprite shaft = Sprite::Strokes({arc}, 14);
    const Sprite head = Sprite::Polygon({{direction * 2, 40}, {direction * 25, 23}, {direction * 2, 7}}, 3);
    // The shaft comes twice: the plain one on top hides the outline of the head where the two
    // meet, so they read as one shape.
    return Sprite::Icon({{shaft.Bordered(5, kInk)}, {head.Bordered(5, kInk)}, {shaft}});
}

Button& AddSignedButton(Object& parent, std::string name, const Place& place, Sprite sign, std::string_view caption,
                        Tone tone) {
    Button& button = AddButton(parent, std::move(name), place, caption, tone);
    button.Caption().Area().SetPlace(Stretch(104, 12, 16, 12 + kLip));
    AddIcon(button.Self(), At(-92, kLip / 2, 80, 80), std::move(sign));
    return button;
}

/// One line on whatever is new in this level; empty in most.
std::string_view Advice(const GameplayController& game) {
    // Must stay first: the level is looked up without a null check further down, which only a game
    // in play allows. After that the first match wins, so choosing a node to ban outranks being
    // stuck.
    if (!game.IsPlaying()) return {};
    if (game.IsBanNodeSelecting()) return "Tap a green pad to close it";
    if (game.IsStuck()) return "Your drones are shut in: tap Retry";

    const int index = game.SelectedLevel()->levelIndex;
    // True when this level is the first in All() whose list `nodes` holds at least `count`
    // entries. With list sizes 1, 1, 2, 2 and a count of 2, only index 2 passes. It relies on
    // levelIndex being the position in All(); if no level qualifies, the result is the size of
    // All(), which no such index equals.
    const auto isFirstWith = [index](std::vector<int> drone::LevelLayout::*nodes, std::size_t count) {
        const auto& all = drone::LevelLayout::All();
        return std::ranges::find_if(all, [&](const auto& level) { return (level.*nodes).size() >= count; }) -
                   all.begin() ==
               index;
    };
    if (index == 0) return game.SelectedNode() == 0 ? "Tap your drone" : "Trap the red drone: cut off its way out!";
    if (index == 1) return "Never let it reach the red flag";
    if (isFirstWith(&drone::LevelLayout::playerSpawnNodes, 2)) return "One drone moves each turn. Surround it!";
    if (isFirstWith(&drone::LevelLayout::endNodes, 2)) return "It heads for the nearest free flag";
    if (isFirstWith(&drone::LevelLayout::blockerSpawnNodes, 1)) return "Yellow drones block only you";
    if (isFirstWith(&drone::LevelLayout::enemySpawnNodes, 2)) return "Trap both at the same time";
    return {};
}

/// The line of advice, and in the first level a hand that shows the two taps.
void AddCoaching(Object& screen, Game game) {
    Object& pill = PopIn(AddImage(screen, "Advice", At(0, 545, 900, 84), PillFace()).Self());
    pill.Add<Readout>(
        [game, line = Ref<Text>(AddLabel(pill, Stretch(30, 8, 30, 10), "", 42))] { line->Set(Advice(*game)); });
    ShowWhile(pill, [game] { return !Advice(*game).empty(); });

    Object& hand = hints::AddTappingHand(screen, "Hand", Sized(0, 0));
    // The hand goes away after the first move, because the game is then no longer at its start,
    // and while a node to ban is being chosen.
    ShowWhile(hand, [game] {
        return game->TakesTaps() && game->SelectedLevel()->levelIndex == 0 && !game->IsBanNodeSelecting() &&
               game->IsAtStart() && game->Occupied().playerBanNodes.Empty();
    });
    // Sits on the screen and not on the hand, so it checks for itself whether the hand is shown.
    // The lookups below count on what the hand's condition grants: the first level, at its start.
    screen.Add<Readout>([game, hand = Ref<Object>(hand)] {
        if (!hand->ActiveSelf()) return;
        constexpr int kWinningNode = 2;
        // A selected node of 0 means that no drone is picked yet. The hand then points at the
        // first drone, and after that tap at the node to move to.
        const int id = game->SelectedNode() == 0 ? game->PlayerStats().at(0).currentNode : kWinningNode;
        const engine::Vec3 point = game->GetSpawnedNode(id)->Position() + drone::GameplayNode::kTapCentre / 2.0f;
        hand->SetPosition(engine::Canvas::FromScreen(engine::Camera::Main()->WorldToScreen(point)));
    });
}

/// A win is paid by its popup, so the scene can't be left in the second before that opens.
void WireWayOut(Button& button, Game game, void (GameplayController::*leave)()) {
    Wire(button, [game, leave] { ((*game).*leave)(); });
    button.Self().Add<Readout>([game, button = Ref<Button>(button)] { button->SetInteractable(!game->IsWiner()); });
}

void AddTopBar(Object& screen, drone::GameplayUIController& display, Game game) {
    // In a wide window the two buttons stand in its corners, as they do in the other scenes.
    Object& corners = AddGroup(screen, "Corners", Window());
    WireWayOut(AddIconButton(corners, "Home", TopLeft(90, -95), icons::Emoji("🏠"), Tone::Orange), game,
               &GameplayController::BackHome);
    Wire(AddIconButton(corners, "Settings", TopRight(-90, -95), icons::Gear(), Tone::Purple),
         [display = Ref<drone::GameplayUIController>(display)] { display->ActiveUISettings(true); });
    display.levelText = AddLabel(screen, Top(-200, -88, 310, 90), "", 68).Named("Level");

    const Counter clock = AddCounter(screen, "Clock", Top(235, -90, 250, 76), icons::Clock(), "03:00");
    display.timeText = clock.value;
    clock.root.Add<Readout>([game, text = display.timeText] {
        // There may be no level yet, and the clock is white until there is one. At exactly 20
        // seconds it is still white.
        text->color = game->SelectedLevel() && game->CurGameTime() < kHurrySeconds ? kLoss : Color::White();
    });
}

template <class Help>
void AddHelpButton(Object& screen, const char* name, float x, Sprite sign, std::string_view caption) {
    // Wired without an action: the Help component, added to the same object below, gives the
    // button its job.
    Button& button =
        Wire(AddSignedButton(screen, name, Bottom(x, 110, 330, 136), std::move(sign), caption, Tone::Blue));
    AddIcon(button.Self(), TopRight(-22, -8, 76, 76), icons::Ad());
    button.Self().Add<Help>();
}

/// A popup that must be answered, with the two ways out that need no ad.
Popup AddOutcome(Object& screen, Game game, const char* name, std::string_view title, Tone tone, bool isWon = false) {
    const Popup popup = AddPopup(screen, name, title, {880, 1130}, tone);
    popup.close.Self().SetActive(false);
    // Home spans -390 to -50 and the other button -30 to 390. Together they are as wide as the
    // offer button's 780 and fit the body, which is 800 wide.
    Wire(AddSignedButton(popup.body, "Home", Bottom(-220, 75, 340, 140), icons::Emoji("🏠"), "Home", Tone::Orange),
         [game] { game->BackHome(); });
    // Next and Retry both call Restart; `isWon` changes only the sign and the word.
    Wire(AddSignedButton(popup.body, "Restart", Bottom(180, 75, 420, 140), isWon ? icons::Play() : TurningArrow(1),
                         isWon ? "Next" : "Retry", Tone::Green),
         [game] { game->Restart(); });
    return popup;
}

Button& AddOfferButton(const Popup& popup, std::string_view caption) {
    return Wire(AddButton(popup.body, "Ad", Bottom(0, 240, 780, 140), caption, Tone::Blue));
}

Place PrizePlace() { return Top(0, -265, 400, 320); }

/// The drone that won it, in the look that it wore on the board.
Image& AddWinner(const Popup& popup, Game game) {
    // The portraits are all made once, up front, so that a change of look only swaps a sprite.
    std::vector<Sprite> looks;
    looks.reserve(drones::kPlayerLooks);
    for (int look = 0; look < drones::kPlayerLooks; ++look) {
        looks.push_back(Sprite::Thumbnail(drones::PlayerPortrait(look), 12, 14));
    }
    Image& prize = AddPrize(popup.body, PrizePlace(), looks.front());
    // `shown` is kept between runs, hence mutable. It starts at 0, the look the prize was made
    // with, and the sprite is set only when the look differs from the last one. The clamp keeps an
    // odd look within the list.
    popup.container.Add<Readout>([game, looks = std::move(looks), picture = Ref<Image>(prize), shown = 0]() mutable {
        const int look = std::clamp(game->PlayedLook(), 0, drones::kPlayerLooks - 1);
        if (look != std::exchange(shown, look)) picture->sprite = looks.at(static_cast<std::size_t>(look));
    });
    return prize;
}

template <class Result>
Object& FurnishResult(const Popup& popup, Image& prize, std::string_view offer) {
    auto& result = popup.container.Add<Result>();
    // Enlarges the picture alone; the rays are its sibling and keep their size.
    prize.Self().SetLocalScale(1.5f);
    result.levelText = AddNote(popup.body, Top(0, -30, 600, 70), "", 54).Named("Level");
    Object& well = AddWell(popup.body, Bottom(0, 420, 440, 150));
    AddIcon(well, Left(115, 0, 110, 110), icons::Coin());
    result.jigsawText = AddLabel(well, Right(-150, 2, 220, 120), "", 96).Colored(kHighlight).Named("Amount");
    result.adClaimBtn = AddOfferButton(popup, offer);

    // It takes the place of the button that has earned it.
    Object& banner = PopIn(AddCard(popup.body, "Reward", Bottom(0, 240, 790, 150), Tone::Yellow, true));
    // Hidden until the reward is earned. At 790 by 150 in the same spot, it covers the offer
    // button with 5 to spare on each side.
    banner.SetActive(false);
    AddLabel(banner, At(-125, 6, 400, 100), "You earned", 60);
    AddIcon(banner, At(140, 6, 90, 90), icons::Coin());
    result.coinTextRewardPupup = AddLabel(banner, At(240, 6, 100, 100), "", 76).Named("Total");
    result.rewardPopup = banner;
    return popup.container;
}

Object& AddTimeOut(Object& screen, Game game) {
    const Popup popup = AddOutcome(screen, game, "TimeOut", "Time's up!", Tone::Orange);
    Wiggle(AddPrize(popup.body, Top(0, -240, 320, 320), icons::Emoji("⏰")).Self(), 1.5f);
    AddNote(popup.body, Bottom(0, 420, 720, 150), "The board is just as you left it.\nCarry on with another minute?",
            44);
    // Added before its button, since the caption takes the number of seconds from it. The note
    // above says "another minute" in fixed words, so change that too if moreTime changes.
    auto& offer = popup.container.Add<drone::UITimeOut>();
    offer.adClaimBtn = AddOfferButton(popup, fmt::format("<ad> +{} seconds", offer.moreTime));
    return popup.container;
}

}  // namespace

void BuildGameplayDisplay(GameplayController& controller) {
    const Game game = controller;
    Object& screen = AddScreen("Display", screen_order::kDisplay);
    auto& display = screen.Add<drone::GameplayUIController>();
    AddTopBar(screen, display, game);
    AddHelpButton<drone::UndoBtn>(screen, "Undo", -290, TurningArrow(-1), "Undo");
    WireWayOut(AddIconButton(screen, "Retry", Bottom(0, 110, 136, 136), TurningArrow(1), Tone::Green), game,
               &GameplayController::Restart);
    AddHelpButton<drone::BanBtn>(screen, "Ban", 290, icons::Emoji("🚧"), "Ban");
    AddCoaching(screen, game);

    Object& popups = AddScreen("Popups", screen_order::kPopups);
    display.uISettings = AddSettings(popups);
    display.timeOutUI = AddTimeOut(popups, game);
    const Popup win = AddOutcome(popups, game, "Win", "Trapped!", Tone::Green, true);
    display.winUI = FurnishResult<drone::UIWin>(win, AddWinner(win, game), "<ad> Claim x3");
    const Popup lose = AddOutcome(popups, game, "Lose", "Defeat", Tone::Red);
    Image& enemy = AddPrize(lose.body, PrizePlace(), Sprite::Thumbnail(drones::EnemyPortrait(), -12, 14), kLoss);
    // The figure is twice the coin value of a freshly made LevelData, so it follows the default
    // there: a default of 10 would read "Get 20". It is written once, when the display is built.
    display.loseUI =
        FurnishResult<drone::UILose>(lose, enemy, fmt::format("<ad> Get {}<coin>", 2 * drone::LevelData().coin));
    // Needs both fields set above. The bar goes into the container and not the sheet, so it lies
    // over the dimmer and stays put while the sheet pops in.
    for (const Ref<Object>& result : {display.winUI, display.loseUI}) AddCoinBar(*result, Top(0, -215));
}

}  // namespace content::dronescene
