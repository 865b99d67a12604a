#include "content/scenes/hotel/Cash.h"

#include "content/art/widgets/Widgets.h"
#include "content/scenes/shared/Bills.h"
#include "engine/physics/Collider.h"
#include "foundation/effects/Effects.h"
#include "hotel/cash/Money.h"
#include "hotel/cash/MoneyCollector.h"

namespace content::hotelscene {
using engine::Object;
using engine::Template;

namespace {

void FurnishPileBill(Object& bill) {
    ShowBill(bill);
    bill.Add<hotel::Money>();
}

}  // namespace

hotel::MoneyCollector& AddCashPile(Object& parent, Vec3 position, PileSize size) {
    Object& object = parent.AddChild("Cash", position);
    const Vec3 extent = kWadSize * Vec3(size.columns, 0, size.rows);
    engine::AddTrigger(object, extent + engine::kUp);

    auto& pile = object.Add<hotel::MoneyCollector>();
    pile.moneyPrefab = {"Bill", FurnishPileBill};
    pile.height = size.height;
    pile.limitMoney = size.limit;
    pile.moneyTargets = StackFeet(size.columns, size.rows);
    return pile;
}

Template AmountLabel() {
    return {"AmountLabel", [](Object& label) {
                constexpr float kSeconds = 0.9f;
                // A gain in a pill of its own, with the cash sign, so that it reads as money coming in and not as
                // a price or a number of the pad or the pile behind it.
                Object& canvas = widgets::AddFloatingCanvas(label, "Sign", {0, 1.3f, 0}, {240, 180});
                const widgets::Counter gain =
                    widgets::AddCounter(canvas, "Gain", widgets::Sized(180, 56), icons::Cash(), "");
                gain.value.Colored(widgets::kGain);
                widgets::Bob(widgets::PopIn(gain.root), {0, 70}, 2.4f * kSeconds);
                label.Add<foundation::TimeToDeactive>().lifeTime = kSeconds;
            }};
}

}  // namespace content::hotelscene
