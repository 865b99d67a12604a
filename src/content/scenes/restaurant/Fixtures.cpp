#include "content/scenes/restaurant/Fixtures.h"

#include "content/art/hotel/Mechanisms.h"
#include "content/art/widgets/Widgets.h"
#include "content/scenes/shared/Bills.h"
#include "content/scenes/shared/KeepsInView.h"
#include "content/scenes/shared/Readout.h"
#include "engine/physics/Collider.h"
#include "engine/render/ModelRenderer.h"
#include "engine/ui/Layout.h"
#include "foundation/core/Tags.h"
#include "restaurant/cash/MoneyCollector.h"
#include "restaurant/kitchen/MenuOrderCtrl.h"

namespace content::restaurantscene {
using namespace widgets;
using engine::Ref;

namespace {

constexpr float kLineSide = 80;

void FurnishGem(Object& gem) {
    static const Model model = valuables::Gem();
    gem.AddChild("Model", {0, 0.2f, 0}).Add<engine::ModelRenderer>(model).Moving();
    gem.Add<restaurant::Money>();
}

void FurnishOrderLine(Object& object) {
    Rect::On(object, Sized(kLineSide, kLineSide));
    auto& line = object.Add<restaurant::TextAmountFood>();
    line.picture = AddIcon(object, At(-3, 4, kLineSide, kLineSide), {});
    line.text = AddLabel(object, At(20, -27, 50, 38), "", 31);
    line.tick = AddIcon(object, At(20, -22, 48, 48), icons::Tick()).Self();
    line.tick->SetActive(false);
}

}  // namespace

void FurnishPad(restaurant::SpendPoint& pad, Sprite icon) {
    const auto priceLeft = [pad = Ref<restaurant::SpendPoint>(pad)] { return pad->PurchaseAmount(); };
    pad.textAmount = AddPricedFace(pad.Self(), std::move(icon), priceLeft).amount;
    // A figure rises up the screen from its feet, so one that looks to stand on the face may have its feet a step in
    // front of it, as when a planter stops it there: the trigger runs the face's whole depth.
    auto& trigger = pad.Self().Require<engine::Collider>();
    trigger.SetSize({trigger.Size().x, trigger.Size().y, kPadSide});
    pad.Self().tag = tags::kSpendPoint;
    pad.Self().SetActive(false);
}

engine::Template Bill() {
    return {"Bill", [](Object& bill) {
                ShowBill(bill);
                bill.Add<restaurant::Money>();
            }};
}

restaurant::MoneyCollector& AddCashPile(Object& parent, Vec3 position, int columns, int rows) {
    // Nothing draws cash to this player, so a pile is taken from a step away.
    constexpr Vec3 kReach{0.7f, 1, 0.7f};
    Object& object = parent.AddChild("Cash", position);
    const Vec3 extent = kWadSize * Vec3(columns, 0, rows);
    engine::AddTrigger(object, extent + kReach);

    auto& pile = object.Add<restaurant::MoneyCollector>();
    pile.bill = Bill();
    pile.gem = {"Gem", FurnishGem};
    pile.layerHeight = kWadSize.y;
    pile.maxLayers = 7;
    pile.posSpawn = StackFeet(columns, rows);
    return pile;
}

Object& AddCircle(Object& parent, std::string name, Vec3 position, Sprite icon) {
    Object& circle = parent.AddChild(std::move(name), position);
    // Small enough that nobody touches two neighbours at once, and set toward the camera, because a figure that looks
    // to stand on the spot has its feet a step in front of it.
    engine::AddRoundTrigger(circle, 0.38f, 2.5f, {0, 0, 0.3f});
    AddFloorSpot(circle, {}, std::move(icon), 1.25f).icon.Self().SetLocalScale(1.2f);
    return circle;
}

restaurant::MenuOrderCtrl& AddOrder(Object& parent, Vec3 tip) {
    constexpr float kHeight = kLineSide + 20;
    Object& object = parent.AddChild("MenuOrder");
    object.tag = tags::kMenuOrder;
    object.SetActive(false);

    Object& canvas = AddFloatingCanvas(object, "Sign", tip, {400, 260});
    Object& bubble = PopIn(AddBubble(canvas, "Bubble", Sized(kHeight, kHeight).Pivot(0.5f, -0.16f)));
    canvas.Add<KeepsInView>().shown = bubble.Require<Rect>();
    Object& lines = AddGroup(bubble, "Lines", Sized(kHeight, kHeight));
    lines.Add<engine::Layout>(engine::Arrangement{.padding = {12, 0}, .fitsWidth = true});
    bubble.Add<Readout>([bubble = Ref<Rect>(bubble.Require<Rect>()), lines = Ref<Rect>(lines.Require<Rect>())] {
        if (bubble->Size() != lines->Size()) bubble->SetSize(lines->Size());
    });

    auto& order = object.Add<restaurant::MenuOrderCtrl>();
    order.allFoodModel = {"Line", FurnishOrderLine};
    order.holder = lines;
    return order;
}

engine::Animator& AddTimer(Object& parent, Vec3 position, Sprite icon, float seconds, std::string event) {
    Object& object = parent.AddChild("Timer", position);
    const Dial dial = AddFloatingDial(object, "Dial", {}, std::move(icon));
    engine::Animator& timer = mechanisms::Timer(object, dial.fill, seconds, std::move(event));
    timer.SetEnabled(false);
    ShowWhile(dial.root, [timer = Ref<engine::Animator>(timer)] { return timer->IsEnabled(); });
    return timer;
}

void StandIn(Object& standIn, Object& real) {
    ShowWhile(standIn, [real = Ref<Object>(real)] { return !real->ActiveSelf(); });
}

}  // namespace content::restaurantscene
