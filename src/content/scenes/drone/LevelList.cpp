/*
 * Builds the level picker, a row of chapter pages that slide sideways, and adds it switched off to
 * the given screen. AddLevelList sets up the swipe controller, then hangs the pages in its
 * container, and each page sets its buttons along the same winding trail. The buttons are made
 * with an empty number and all their faces, and UILevelButton receives the references to them. The
 * pager asks the swipe controller for the current page and keeps no count of its own.
 */
#include "content/art/drone/Chapters.h"
#include "content/art/drone/Drones.h"
#include "content/scenes/drone/Parts.h"
#include "content/scenes/shared/Readout.h"
#include "drone/home/HomeUI.h"
#include "drone/home/UILevel.h"
#include "drone/rules/LevelLayout.h"

namespace content::dronescene {
namespace {

using drone::UISwipeController;
using lagoon::kLevelsPerChapter;

// Distance between the middles of neighbouring pages. A page is 940 wide, so 1080 - 940 = 140 stay
// free between two.
constexpr float kPageStep = 1080;
/// The way that a page's levels wind, from its bottom up.
constexpr std::array<Vec2, kLevelsPerChapter> kTrail{{{-290, -500},
                                                      {0, -520},
                                                      {290, -450},
                                                      {240, -200},
                                                      {-30, -220},
                                                      {-290, -120},
                                                      {-230, 140},
                                                      {40, 70},
                                                      {290, 190},
                                                      {30, 370}}};

Sprite RoundFace(Tone tone) { return ButtonFace(tone, 84); }

// The index counts from 0 through all chapters, and its remainder picks the spot on the trail:
// index 23 becomes "Level24" and takes spot 3, at (240, -200). UILevelButton is not told the index
// here.
void AddLevelButton(Object& page, int index, const Sprite& pilot) {
    const Vec2 at = kTrail.at(index % kLevelsPerChapter);
    Object& object = AddGroup(page, fmt::format("Level{}", index + 1), At(at.x, at.y, 170, 180));
    auto& level = object.Add<drone::UILevelButton>();
    Wire(object.Add<Button>()).clicked.Connect(&level, &drone::UILevelButton::Select);

    level.selectedGO = AddImage(object, "Cleared", Stretch(), RoundFace(Tone::Green)).Self();
    AddIcon(*level.selectedGO, BottomRight(-16, 26, 76, 76), icons::Star());

    // The negative inset lets this face stand out by 8 on every side, so it measures 186 by 196
    // over a button of 170 by 180.
    level.lastGO = AddImage(object, "Newest", Stretch(-8), RoundFace(Tone::Yellow)).Self();
    Pulse(*level.lastGO, 1.06f);
    Bob(AddIcon(*level.lastGO, Top(0, 24, 190, 190), pilot).Self());

    level.lockedGO = AddImage(object, "Locked", Stretch(), RoundFace(Tone::Grey)).Self();
    AddIcon(*level.lockedGO, BottomRight(-16, 26, 70, 70), icons::Lock());
    // Being nearer to the finger than the level's own button, this one takes the press and does nothing with it.
    level.lockedGO->Add<Button>().squashes = false;

    // Added after the three faces, so the number lies over whichever is shown. The extra kLip at
    // the bottom lifts its middle by half of kLip, away from the button's lip.
    level.levelText = AddLabel(object, Stretch(20, 20, 20, 20 + kLip), "", 70);
}

Object& AddChapterPage(Object& container, int page, const Sprite& pilot) {
    // ChapterOf takes the index of a level, not of a page, so the page's first level stands for
    // all of it.
    const int first = page * kLevelsPerChapter;
    const lagoon::Chapter& chapter = lagoon::ChapterOf(first);
    const Sprite water = Sprite::Box(70).Gradient(chapter.sea.Lighter(0.3f), chapter.sea).Bordered(12, Color::White());
    Object& sheet = AddImage(container, fmt::format("Page{}", page + 1),
                             At(kPageStep * static_cast<float>(page), 0, 940, 1340), water)
                        .Self();
    AddRibbon(sheet, Top(0, -20, 620, 128), chapter.name, chapter.tone);
    Bob(AddIcon(sheet, At(-285, 430, 190, 190), icons::Emoji(chapter.emoji)).Self(), {0, 14}, 2.4f);
    Bob(AddIcon(sheet, At(320, 460, 120, 120), icons::Emoji("⛵")).Self(), {16, 0}, 3);

    // Starts at 1 because each strip joins a spot to the one before it: ten spots need nine
    // strips. They are laid before the buttons, which therefore cover their ends.
    for (std::size_t i = 1; i < kTrail.size(); ++i) {
        AddImage(sheet, "Path", {}, Sprite::Round(kPaper)).Area().Span(kTrail[i - 1], kTrail[i], 26);
    }
    // A page gets its full set of buttons even if the levels run out on it: 25 levels make 3 pages
    // and 30 buttons, while maxLevel still says 25.
    for (int i = 0; i < kLevelsPerChapter; ++i) AddLevelButton(sheet, first + i, pilot);
    return sheet;
}

void AddPager(Object& list, Ref<UISwipeController> swipe) {
    const Ref<Button> previous =
        Wire(AddIconButton(list, "Previous", At(-290, -790, 170, 150), icons::Chevron(180), Tone::Orange),
             [swipe] { swipe->Previous(); });
    const Ref<Button> next = Wire(AddIconButton(list, "Next", At(290, -790, 170, 150), icons::Chevron(), Tone::Orange),
                                  [swipe] { swipe->Next(); });
    const Ref<Text> number = AddLabel(list, At(0, -785, 340, 100), "", 72).Named("PageNumber");
    list.Add<Readout>([=] {
        number->Set(fmt::format("{} / {}", swipe->CurrentPage(), swipe->GetActivePagesNumber()));
        // Pages count from 1 here. With three pages, page 1 reads "1 / 3" and blocks Previous, and
        // page 3 blocks Next.
        previous->SetInteractable(swipe->CurrentPage() > 1);
        next->SetInteractable(swipe->CurrentPage() < swipe->GetActivePagesNumber());
    });
}

}  // namespace

drone::UILevel& AddLevelList(Object& screen, drone::HomeUI& home) {
    Object& object = AddGroup(screen, "LevelList");
    object.SetActive(false);
    auto& list = object.Add<drone::UILevel>();
    list.homeUI = home;
    FadeIn(AddDimmer(object, 0.6f).Self());
    AddLabel(object, Top(0, -95, 600, 110), "Levels", 88);
    // The callback keeps its own copy of list.homeUI, so that field has to be set before this
    // point.
    Wire(
        AddCloseButton(object, TopRight(-92, -95)), [home = list.homeUI] { home->ActiveUILevel(false); },
        drone::SoundEnum::Close);

    Object& view = AddGroup(object, "View");
    // Cuts the sliding pages off at the edges of the view. The pager hangs on the outer object
    // instead, so it neither slides nor gets cut.
    view.Require<Rect>().clips = true;
    auto& swipe = view.Add<UISwipeController>();
    swipe.PagesContainerRect = AddRect(view, "Pages", Sized(kPageStep, 1340));
    // Negative because the container moves left to bring up a later page: the third stands at x =
    // 2160, and two steps of -1080 bring it to the middle.
    swipe.pageStep = {-kPageStep, 0};
    swipe.tweenType = engine::Ease::OutCubic;
    const Sprite pilot = Sprite::Thumbnail(drones::PlayerPortrait(0), 0, 12);
    list.levelPerPage = kLevelsPerChapter;
    list.maxLevel = static_cast<int>(drone::LevelLayout::All().size());
    // Rounds up, so that a last chapter with few levels still gets a page: 30 levels give 39 / 10
    // = 3 pages, and 31 give 40 / 10 = 4.
    const int pages = (list.maxLevel + kLevelsPerChapter - 1) / kLevelsPerChapter;
    for (int page = 0; page < pages; ++page) {
        list.pages.emplace_back(AddChapterPage(swipe.PagesContainerRect->Self(), page, pilot));
    }
    AddPager(object, swipe);
    return list;
}

}  // namespace content::dronescene
