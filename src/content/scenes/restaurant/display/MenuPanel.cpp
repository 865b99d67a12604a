/*
 * Builds the menu panel as two courses, beer above food, with one card for each dish in MenuCtrl's
 * list. Cards are made once, here, so a dish added to the list later gets none.
 */
#include "content/scenes/restaurant/display/Parts.h"
#include "restaurant/display/UIMenu.h"
#include "restaurant/kitchen/MenuCtrl.h"

namespace content::restaurantscene {

using namespace metascene;
using restaurant::FoodType;

namespace {

void AddEntry(Object& row, const restaurant::Food& food, float width, Tone tone) {
    Object& card = AddCard(row, food.Name(), Sized(width, 430), tone);
    AddNote(card, Top(0, -44, width - 24, 56), food.Name(), 40);
    AddIcon(card, Top(0, -160, 170, 170), food.sprite);
    auto& entry = card.Add<restaurant::FoodInMenu>();
    // Keeps the lock 16 units inside the card's right edge at either width: for 208, 104 - 52 + 36
    // = 88 of 104.
    entry.lock = AddImage(card, "Lock", Top(width / 2 - 52, -212, 72, 72), icons::Lock()).Self();
    entry.textEarning = AddLabel(card, Top(0, -276, width - 30, 56), "", 46);
    entry.buttonUnlockLock = AddButton(card, "Unlock", Bottom(0, 72, width - 28, 92), "<ad>Add", Tone::Blue);
    // Takes nearly the same spot as the Unlock button, so the two would overlap if shown together.
    entry.offered = AddImage(card, "Offered", Bottom(0, 74, 76, 76), icons::Tick()).Self();
}

void AddCourse(Object& body, float y, const restaurant::MenuCtrl& menu, FoodType kind) {
    const bool isBeer = kind == FoodType::Beer;
    Object& well = AddWell(body, Top(0, y, 900, 540));
    AddNote(well, Top(0, -46, 700, 60), isBeer ? "On tap" : "From the kitchen", 46);
    Object& row = AddRow(well, At(0, -36), 12);
    for (const restaurant::Food& food : menu.listAllFood) {
        // At these widths three beers (810) or four dishes (832) fit the 900 wide well; one more
        // of either would not.
        if (food.foodSO->foodType == kind)
            AddEntry(row, food, isBeer ? 270.0f : 208.0f, isBeer ? Tone::Yellow : Tone::Pink);
    }
}

}  // namespace

void BuildMenuPanel(Object& panels, const restaurant::MenuCtrl& menu) {
    const auto [panel, body, popup] =
        AddFramed<restaurant::UIMenu>(panels, "MenuPopup", "Menu", {980, 1370}, Tone::Red);
    AddCourse(body, -280, menu, FoodType::Beer);
    // The wells start 562 apart and are 540 high, which leaves 22 between them.
    AddCourse(body, -842, menu, FoodType::Food);
    AddNote(body, Bottom(0, 36, 860, 60), "Guests pay more for finer things.", 38).Colored(kSoftInk);
}

}  // namespace content::restaurantscene
