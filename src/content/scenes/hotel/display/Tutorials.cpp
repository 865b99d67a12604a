/*
 * Builds what guides a new player: arrows, dialogues, a concierge who gives advice, hands, and the
 * components that run the lessons. The dialogues are made before the concierge, who gives way to
 * them and shares their places on the screen. The lessons live on a separate object outside the
 * display and are pointed at places and rooms in the hotel. The zone message must already be on
 * the screen, since the concierge looks it up.
 */
#include "content/art/hints/Hands.h"
#include "content/art/widgets/Widgets.h"
#include "content/scenes/hotel/HotelWorld.h"
#include "content/scenes/hotel/display/Parts.h"
#include "content/scenes/shared/DisplayCovers.h"
#include "content/scenes/shared/GuidanceArrows.h"
#include "content/scenes/tutorial/Teaching.h"
#include "foundation/core/Keys.h"
#include "foundation/guidance/AdviceDock.h"
#include "hotel/cash/MoneyCollector.h"
#include "hotel/desk/DeskManager.h"
#include "hotel/display/CanvasUiManager.h"
#include "hotel/display/UIMessager.h"
#include "hotel/pads/ZonePads.h"
#include "hotel/rooms/RoomCtrl.h"
#include "hotel/rooms/ZoneCtrl.h"
#include "hotel/tutorial/Concierge.h"
#include "hotel/tutorial/Dialogue.h"
#include "hotel/tutorial/ToiletLesson.h"
#include "hotel/tutorial/TutZone1.h"
#include "hotel/tutorial/TutorialSteps.h"

namespace content::hotelscene {
namespace {

using namespace widgets;
using hotel::DialogueKind;

// One row of the table makes one dialogue. The kind decides whether it has a button: a row of any
// kind but Welcome1 gets "Go", so a new hint that should leave by itself has to use Welcome1.
Object& AddDialogues(Object& screen) {
    struct Panel {
        const char* name;
        DialogueKind kind;
        const char* line;
    };
    // The first three are the hint for a beginner without cash, and go away by themselves.
    static constexpr Panel kPanels[] = {
        {keys::step::kGoToMoneyCollector, DialogueKind::Welcome1, "Oh no, you're out of cash!"},
        {keys::step::kWelcome, DialogueKind::Welcome1, "Check more guests in at the desk to earn some."},
        {keys::step::kGoToBuyPointRoom3Part2, DialogueKind::Welcome1,
         "There's cash waiting by the desk. Go and get it!"},
        {keys::step::kGoReceptionDesk, DialogueKind::GotoReceptionDesk, "Spotless! More guests are at the desk."},
        {keys::step::kGoToBuyPoint, DialogueKind::GoToBuyPoint, "We're full. Let's open another room!"},
        {keys::step::kGoToBuyPointRoom3, DialogueKind::GoToBuyPointRoom3, "The queue is growing. One more room!"},
    };

    Object& holder = AddGroup(screen, "TutorialPanels");
    holder.Add<hotel::TutorialUICtrl>();
    for (const Panel& panel : kPanels) {
        hotel::Dialogue& dialogue = AddDialogue(holder, panel.name, hints::UnderTopBar(), panel.kind, panel.line);
        // It hangs from the foot of the words, which stand under the top bar.
        if (panel.kind != DialogueKind::Welcome1) {
            dialogue.button =
                AddButton(dialogue.Self().Child("Bubble"), "Go", BottomRight(-170, -40, 260, 112), "Go<arrow>");
        }
    }
    return holder;
}

void AddConcierge(const Display& display, const Object& dialogues) {
    Object& root = AddGroup(display.screen, "Concierge");
    const hints::Speech speech = AddAdvice(root, "Advice", hints::UnderTopBar());
    auto& concierge = root.Add<hotel::Concierge>();
    concierge.speech = speech.root;
    concierge.text = speech.text;
    // The drawers unfold across the top of the screen, where the words stand.
    concierge.givesWayTo = {display.screen.GetInChildren<hotel::UIMessager>()->background, display.gifts,
                            display.social};
    for (Object* dialogue : dialogues.Children()) concierge.givesWayTo.emplace_back(dialogue);

    auto& dock = root.Add<foundation::guidance::AdviceDock>();
    // Both components sit on the same root, so the reference to the concierge holds for as long as
    // the dock does. With no subject the list is empty, not a list with one null in it.
    dock.subjects = [&concierge]() -> std::vector<foundation::guidance::Subject> {
        if (const auto subject = concierge.Subject()) return {{subject}};
        return {};
    };
    // The callback outlives this call, so it keeps a Ref to the screen and not the Display it was
    // passed.
    dock.covers = [screen = engine::Ref<Object>(display.screen)] { return DisplayCovers(*screen); };
    // The dialogues and the concierge's words get the same two places, under the top bar or above
    // the foot, so they move by the same rule.
    for (Object* box : dialogues.Children())
        dock.AddBox(box->Require<Rect>(), hints::UnderTopBar(), hints::AboveFoot());
    dock.AddBox(speech.root.Require<Rect>(), hints::UnderTopBar(), hints::AboveFoot());
}

void AddSteps(Object& tutorials, const HotelWorld& world) {
    // The first zone needs three rooms or more: the pads wanted below are those at index 1 and 2,
    // counted from 0, and at() throws if there is no such room.
    const auto rooms = hotel::FindParts<hotel::RoomCtrl>(world.firstZone);
    const auto padOf = [&](int room) -> Object& {
        return hotel::FindPart<hotel::RoomBuyPoint>(*rooms.at(room))->Self();
    };

    auto& steps = tutorials.Add<hotel::TutorialSteps>();
    // The tour teaches the same, and lets the desk pay meanwhile.
    steps.isTuTorial = false;
    steps.roomCtrl = rooms.front();
    // Position counts here, which is why entries repeat: the desk is at index 0 and 2, and the pad
    // of the third room at 4 and 6. Leaving out a repeat would shift those after it.
    steps.toutorialObject = {
        world.deskPlace, rooms.front()->Self(), world.deskPlace, padOf(1), padOf(2), world.desk.moneyCollector->Self(),
        padOf(2)};
}

}  // namespace

void BuildTutorials(const Display& display, const HotelWorld& world) {
    AddGuidanceArrows(world.effects);
    AddConcierge(display, AddDialogues(display.screen));
    AddHands(display.screen);
    // Held to the middle, where the avatar is, rather than to the bottom: on a taller screen that lies further off, and
    // the hint would cover the hotel's sign.
    display.hud.dragToMoveWindow = hints::AddSteeringHand(display.screen, "DragToMove", At(0, -400));

    // The lessons are not part of the screen, so hiding the display does not switch them off.
    Object& tutorials = Object::Create("Tutorials");
    tutorials.Add<hotel::TutZone1>().deskPlace = world.deskPlace;
    auto& lesson = tutorials.Add<hotel::ToiletLesson>();
    lesson.receivePaper = world.paperPlace;
    lesson.toilet = world.toiletPlace;
    AddSteps(tutorials, world);
}

}  // namespace content::hotelscene
