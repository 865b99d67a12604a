/*
 * Builds the leaderboard: a scrolling list of rank rows, the player's own row fixed below it, and
 * a loading ring. AddRank makes both kinds of row and returns references to the blank labels,
 * which LeaderBoardManager keeps. The list rows are made once and start hidden, and the number
 * showing decides which of two closing notes appears under them.
 */
#include <algorithm>

#include "content/scenes/meta/social/Social.h"
#include "content/scenes/shared/PanelFrame.h"
#include "content/scenes/shared/Readout.h"
#include "foundation/services/InternetCheck.h"
#include "meta/social/LeaderBoardManager.h"

namespace content::metascene {
namespace {

constexpr int kRows = 30;

// Leaves `mine` unset; the list rows receive their tag afterwards, and the player's own row has
// none.
meta::RankElement AddRank(Object& parent, std::string name, const Place& place, Tone tone, Color medal) {
    Object& row = AddCard(parent, std::move(name), place, tone);
    const Sprite face = Sprite::Round().Gradient(medal.Lighter(0.35f), medal).Bordered(5, kInk);
    Object& disc = AddImage(row, "Medal", Left(78, 5, 96, 96), face).Self();
    AddIcon(row, Right(-232, 5, 76, 76), icons::Cash());
    return {
        .root = row,
        .rank = AddLabel(disc, Stretch(8), "", 50).Named("Rank"),
        .userName =
            AddText(row, "Name", Left(345, 25, 400, 56), "", {.size = 44, .align = Align::Left}).Colored(kProse),
        .amountText = AddLabel(row, Right(-108, 5, 166, 70), "", 48).Named("Amount"),
        .timeText = AddNote(row, Left(345, -24, 400, 38), "", 27).Aligned(Align::Left).Colored(kSoftInk).Named("Time"),
    };
}

Color MedalOf(int row) {
    constexpr std::array kMedals{Color::Hex(0xffc21f), Color::Hex(0xb4bfd6), Color::Hex(0xe08a4a)};
    // Rows 0, 1 and 2 get gold, silver and bronze, and row 3 onwards purple. `row` must not be
    // negative, since it indexes the array directly; ssize keeps the comparison signed.
    return row < std::ssize(kMedals) ? kMedals[row] : ShadesOf(Tone::Purple).main;
}

}  // namespace

void BuildLeaderboard(Object& panels, Button& opener) {
    const auto [board, body, popup] =
        AddFramed<meta::LeaderBoardManager>(panels, "Ranking", "Leaderboard", {960, 1520}, Tone::Purple);
    Opens(opener, board);
    popup.container.Add<foundation::NeedsConnection>().panel = board;
    AddPrize(body, Top(-280, -95, 150, 150), Emoji("🏆"));
    AddNote(body, Top(120, -95, 560, 130), "The hoteliers who have collected the most cash", 42);

    const ScrollList list = AddScrollList(body, "Board", Stretch(0, 210, 0, 190));
    for (int i = 0; i < kRows; ++i) {
        const Tone tone = i == 0 ? Tone::Yellow : Tone::White;
        auto row = AddRank(list.content, fmt::format("Row{}", i + 1), Sized(840, 136), tone, MedalOf(i));
        // The tag call yields its text, so the parent is taken to show or hide the plate along
        // with it. This has to happen before the push_back below, which stores a copy of `row`.
        row.mine = AddTag(*row.root, TopLeft(78, -8, 100, 42), "YOU", Tone::Green).Self().Parent();
        row.root->SetActive(false);
        board.rankElements.push_back(row);
    }
    // A board that holds no one else is not a failure: it is a game that shares no server.
    Text& more = AddNote(list.content, Sized(760, 130), "Keep collecting to climb the ranks!", 38).Colored(kSoftInk);
    Object& alone = AddCard(list.content, "Alone", Sized(840, 300), Tone::White);
    AddPrize(alone, Left(110, 0, 130, 130), Emoji("🌍"));
    AddNote(alone, Right(-330, 0, 600, 250),
            "Only you so far. Other hoteliers appear here once a server is shared with them.", 40)
        .Colored(kProse);
    // Counts the rows switched on: none or one means alone, two or more brings the other note.
    // ShowWhile keeps the check after this function has returned, so it holds a Ref to the board
    // and not the local name. ActiveSelf asks about the row's own switch.
    const auto isAlone = [board = engine::Ref<meta::LeaderBoardManager>(board)] {
        return std::ranges::count_if(board->rankElements,
                                     [](const meta::RankElement& row) { return row.root->ActiveSelf(); }) <= 1;
    };
    ShowWhile(alone, isAlone);
    ShowWhile(more.Self(), [isAlone] { return !isAlone(); });
    // Placed in the body and not in the list, so it stays put while the ranks scroll.
    board.myRankElement = AddRank(body, "Mine", Bottom(0, 80, 880, 150), Tone::Blue, ShadesOf(Tone::Blue).main);
    AddTag(*board.myRankElement.root, Top(0, 2, 230, 50), "YOUR RANK", Tone::Blue);

    Image& spinner = AddImage(body, "Loading", Sized(130, 130), Sprite::Ring(18, ShadesOf(Tone::Purple).main));
    spinner.fill = engine::Fill::Clockwise;
    // The missing 0.28 of the ring, about 101 degrees, is what makes the turning visible.
    spinner.fillAmount = 0.72f;
    board.loading = Revolve(spinner.Self(), 0.9f);
}

}  // namespace content::metascene
