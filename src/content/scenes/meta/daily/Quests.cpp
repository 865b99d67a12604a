/*
 * Builds the daily quests panel: a framed popup with a countdown, a bar for finishing the whole
 * set, and a column of quest cards. AddTask and AddAllDoneBar create widgets with blank texts and
 * return structs that refer to them; BuildDailyQuests stores those in the UIDailyQuest, which also
 * receives the table of templates for the mode. Both helpers go through AddClaim, so a single
 * quest and the bonus present their reward in the same way.
 */
#include "content/scenes/meta/daily/Daily.h"
#include "content/scenes/shared/PanelFrame.h"
#include "engine/storage/DataTable.h"
#include "meta/quests/UIDailyQuest.h"

namespace content::metascene {
namespace {

constexpr int kQuests = meta::QuestTable::kAmountQuest;

/// The three states of a reward, in one place of a row or of the bar.
template <class Row>
void AddClaim(Row& row, Object& card, const Place& place) {
    row.btnClaim = AddButton(card, "Claim", place, "Claim");
    Pulse(row.btnClaim->Self(), 1.06f);
    Button& waiting = AddButton(card, "Waiting", place, "Claim");
    // The claim button, this greyed copy and the done mark share one place and overlap, so a row
    // reads properly while one of them is showing. The copy takes no clicks, and the row keeps its
    // object, not the button.
    waiting.SetInteractable(false);
    row.btnNotClaim = waiting.Self();
    row.textComplete = PopIn(AddGroup(card, "Complete", place));
    AddLabel(*row.textComplete, Stretch(), "<tick>Done", 48).Colored(kGain);
}

meta::DailyTask AddTask(Object& list, int index) {
    const auto place = static_cast<float>(index);
    // Cards are 176 high and step by 188, which leaves 12 between them: index 0 sits at -108,
    // index 1 at -296, index 2 at -484.
    Object& card = AddCard(list, fmt::format("Quest{}", index + 1), Top(0, -108 - 188 * place, 850, 176));
    PopIn(card, 0.6f + 0.1f * place);
    const Bar bar = AddBar(card, "Progress", Left(375, -26, 420, 56), Tone::Yellow);
    meta::DailyTask task;
    task.icon = AddIcon(card, Left(88, 6, 112, 112), {});
    task.nameTask = AddNote(card, Left(379, 42, 420, 56), "", 40).Aligned(Align::Left).Named("Name");
    task.imageFill = bar.fill;
    task.textFill = bar.caption;
    AddIcon(card, TopRight(-190, -39, 58, 58), icons::Cash());
    task.textAmountCash = AddLabel(card, TopRight(-92, -39, 124, 54), "", 42).Aligned(Align::Left).Named("Reward");
    AddClaim(task, card, Right(-134, -28, 216, 88));
    return task;
}

meta::DailyTaskProset AddAllDoneBar(Object& body) {
    Object& card = AddCard(body, "AllDone", Top(0, -215, 880, 210), Tone::Purple, true);
    meta::DailyTaskProset bar;
    AddLabel(card, TopLeft(260, -50, 440, 60), "Finish them all", 44).Aligned(Align::Left);
    bar.textDone = AddLabel(card, TopLeft(530, -50, 120, 60), "", 46).Colored(kHighlight).Named("Count");
    for (int i = 0; i < kQuests; ++i) {
        const Place place = Left(88 + 112 * static_cast<float>(i), -26, 92, 92);
        Object& socket = AddImage(card, "Socket", place, Sprite::Round(kInk.WithAlpha(0.45f))).Self();
        // The list keeps the star and not its socket, so hiding a star leaves the dark hole
        // visible.
        bar.countDone.emplace_back(PopIn(AddIcon(socket, Stretch(-4), icons::Star()).Self()));
    }
    AddLabel(card, TopRight(-149, -52, 216, 70), fmt::format("<gem>{}", kQuests), 56);
    AddClaim(bar, card, Right(-149, -32, 216, 92));
    return bar;
}

}  // namespace

meta::UIDailyQuest& BuildDailyQuests(Object& panels, Button& opener, std::string_view mode) {
    const auto& table = engine::Table<meta::QuestTable>(fmt::format("meta/quests/{}", mode));
    // The bound names are references into the scene, which is why they can be written to and
    // returned although the binding is const.
    const auto [quests, body, popup] =
        AddFramed<meta::UIDailyQuest>(panels, "DailyQuests", "Daily quests", {960, 1480}, Tone::Orange, table);
    Opens(opener, quests);
    quests.tickCanClaim = BadgeOf(opener);
    quests.icons = {Emoji("📋"), Emoji("🍽️"), Emoji("💰"), Emoji("🛎️"), Emoji("📋"), Emoji("👕"), icons::Ad()};

    AddNote(body, Top(-180, -42, 320, 60), "New quests in", 40);
    quests.textTime = AddCounter(body, "Time", Top(175, -42, 310, 72), icons::Clock()).value;
    quests.dailyTaskProset = AddAllDoneBar(body);
    Object& list = AddWell(body, Stretch(0, 342, 0, 0));
    for (int i = 0; i < kQuests; ++i) quests.dailyTasks.push_back(AddTask(list, i));
    return quests;
}

}  // namespace content::metascene
