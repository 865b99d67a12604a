/*
 * Builds the lucky wheel panel: a dimmed sheet with the wheel, a title, a close button and a row
 * of spin buttons. AddWheel stacks rays, rim, turning disc, hub, pointer and prize card on one
 * stand, and AddSegments fills the disc from the gift count and slice angle that Spin defines. The
 * widgets are then handed to Spin and UILuckWheel through their fields. Positions round the wheel
 * come from AddTurned: a child is placed at the top of a group as large as the wheel, and the
 * group is turned.
 */
#include "content/scenes/meta/gifts/Gifts.h"
#include "content/scenes/shared/PanelFrame.h"
#include "hotel/display/UIManager.h"
#include "meta/wheel/Spin.h"
#include "meta/wheel/UILuckWheel.h"

namespace content::metascene {
namespace {

using meta::Spin;

constexpr float kDiameter = 820;
constexpr float kSlice = Spin::kAngleOfOneGift;

/// An element as large as the wheel, turned anticlockwise about its hub.
Object& AddTurned(Object& parent, std::string name, float degrees) {
    Object& group = AddGroup(parent, std::move(name), Sized(kDiameter, kDiameter));
    group.SetLocalEuler({0, 0, degrees});
    return group;
}

void AddSegments(Spin& spin) {
    constexpr std::array kTones{Tone::Pink, Tone::Yellow, Tone::Blue, Tone::Orange, Tone::Purple};
    for (int i = 0; i < Spin::kNumberOfGift; ++i) {
        // Positive angles turn anticlockwise, so the minus sign lays the gifts out clockwise from
        // the top, in index order.
        Object& segment = AddTurned(spin.Self(), fmt::format("Segment{}", i), -kSlice * static_cast<float>(i));
        const Shades shades = ShadesOf(kTones[i % kTones.size()]);
        // The fill runs clockwise over one slice, so starting it half a slice anticlockwise
        // centres the wedge on the icon and amount, which stay at the middle of the segment.
        Image& wedge = AddFill(AddTurned(segment, "Wedge", kSlice / 2), Stretch(),
                               Sprite::Round().Gradient(shades.main, shades.pale), engine::Fill::Clockwise);
        wedge.fillAmount = 1.0f / Spin::kNumberOfGift;
        spin.segments.push_back({AddIcon(segment, Top(0, -92, 120, 120), {}),
                                 AddLabel(segment, Top(0, -192, 124, 64), "", 52).Named("Amount")});
    }
    // A second loop, so that the spokes come after the wedges among the disc's children. The half
    // in the angle puts them on the borders between gifts.
    for (int i = 0; i < Spin::kNumberOfGift; ++i) {
        Object& spoke = AddTurned(spin.Self(), "Spoke", kSlice * (static_cast<float>(i) + 0.5f));
        // Centred 205 above the hub and 410 long, the line runs from the hub to the edge of the
        // 820 wheel.
        AddImage(spoke, "Line", At(0, kDiameter / 4, 8, kDiameter / 2), Sprite::Box());
        AddImage(spoke, "Peg", Top(0, -8, 30, 30), Sprite::Round().Bordered(4, kInk));
    }
}

void AddRim(Object& stand) {
    constexpr int kBulbs = 20;
    const Shades red = ShadesOf(Tone::Red);
    AddImage(stand, "Rim", Stretch(-62),
             Sprite::Round().Gradient(red.light, red.dark).Bordered(8, kInk).Shadowed(kInk.WithAlpha(0.6f), 30, 18));
    AddImage(stand, "Bed", Stretch(-9), Sprite::Round(kInk));
    for (int i = 0; i < kBulbs; ++i) {
        // Twenty bulbs stand 18 degrees apart. The count has to stay even for the two colours to
        // alternate all the way round. At 31 beyond the edge they sit on the red band, between the
        // bed at 9 and the rim at 62.
        Object& arm = AddTurned(stand, "Arm", 360.0f * static_cast<float>(i) / kBulbs);
        const Sprite bulb = Sprite::Round(i % 2 == 0 ? kHighlight : Color::White());
        Pulse(AddImage(arm, "Bulb", Top(0, 31, 22, 22), bulb).Self(), 1.45f, i % 2 == 0 ? 0.7f : 1.1f);
    }
}

Spin& AddWheel(Object& parent, const Place& place) {
    Object& stand = AddGroup(parent, "Stand", place.OrSized(kDiameter, kDiameter));
    AddRays(stand, Stretch(-330), kHighlight);
    AddRim(stand);

    // Turned by one segment, which brings the place where the prize stops to the top.
    Spin& spin = AddTurned(AddTurned(stand, "Axle", -kSlice), "Disc", 0).Add<Spin>();
    spin.icons = {{}, icons::Cash(), icons::Gem(), icons::Coin()};
    AddSegments(spin);
    // Hub and pointer belong to the stand and not to the disc, so turning the disc leaves them
    // still.
    AddIcon(AddImage(stand, "Hub", Sized(180, 180), Sprite::Round(kPaper).Bordered(8, kInk)).Self(), Stretch(26),
            icons::Star());

    const Sprite arrow = Sprite::Polygon({{-27, 30}, {27, 30}, {0, -36}}, 9);
    spin.pointer = AddImage(stand, "Pointer", Top(0, 72, 150, 150).Pivot(0.5f, 0.75f),
                            arrow.Gradient(Color::White(), kHighlight).Bordered(5, kInk))
                       .Self();

    Object& prize = PopIn(AddCard(stand, "Reward", Sized(300, 320), Tone::Green, true));
    spin.objReward = prize;
    spin.reward = {AddPrize(prize, At(0, 48, 160, 160), {}, Color::White()),
                   AddLabel(prize, Bottom(0, 72, 260, 90), "", 76).Named("Amount")};
    return spin;
}

}  // namespace

void BuildLuckyWheel(const Display& display) {
    Object& root = AddGroup(display.panels, "LuckyWheelPanel");
    AddClickSounds(root);
    Object& container = AddGroup(root, "LuckyWheel");
    // The panel component goes on the root, which stays active; what starts hidden is the
    // container beneath it.
    container.SetActive(false);
    FadeIn(AddDimmer(container, 0.82f).Self());
    Object& sheet = PopIn(AddGroup(container, "Sheet", At(0, -20, 1000, 1560)));

    auto& panel = root.Add<meta::UILuckWheel>();
    display.registry.uiLuckyWheel = panel;
    panel.spin = AddWheel(sheet, At(0, 10));
    Text& title = AddRibbon(sheet, Top(0, -90, 600, 132), "Lucky wheel", Tone::Purple);
    Mount(panel, {container, sheet, sheet, title, AddCloseButton(sheet, TopRight(-50, -60))});

    const Place size = Sized(420, 156);
    Object& buttons = AddRow(sheet, Bottom(0, 150), 30);
    panel.objOpen = AddButton(buttons, "Ads", size, "<ad>Free spin", Tone::Blue);
    // This button is a display for the waiting time and takes no clicks. The panel gets it and the
    // ad button as separate objects, so it can switch between them.
    const PriceButton wait = AddPriceButton(buttons, "Wait", size, "Next free spin", "");
    wait.button.SetInteractable(false);
    panel.objWait = wait.button.Self();
    panel.textWait = wait.price;
    panel.buttonGem =
        AddButton(buttons, "Gems", size, fmt::format("Spin <gem>{}", meta::UILuckWheel::kGem), Tone::Purple);
}

}  // namespace content::metascene
