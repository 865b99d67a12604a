/*
 * Runs the toilets of one zone: it finds a free one with paper, tracks its use and drops the cash
 * for it. Reserve and Release enclose a visit and have to come in pairs, or the toilet stays
 * occupied. The zone id, taken from the parent ZoneCtrl, selects both the table and the bus events
 * that concern this controller.
 */
#include "hotel/toilets/ToiletController.h"

#include "engine/timing/Random.h"
#include "hotel/cash/MoneyCollector.h"
#include "hotel/pads/ZonePads.h"
#include "hotel/rooms/ZoneCtrl.h"
#include "hotel/tables/ZoneProfile.h"
#include "hotel/toilets/PaperReceiver.h"

namespace hotel {

// Takes the use off at the start, while the call for paper waits for Release: with one use left,
// the holder is empty during the visit but does not call yet.
void ToiletPoint::Reserve() {
    isPeeing = true;
    paperReceiver->RePeeRemaining();
}

void ToiletPoint::Release() {
    isPeeing = false;
    paperReceiver->CheckRoll();
}

void ToiletController::OnFindReferences() {
    idZone = Ref<ZoneCtrl>(Self().GetInParents<ZoneCtrl>())->id;
    toiletPoints = FindParts<ToiletPoint>(*this);
    moneyCollector = FindPart<MoneyCollector>(*this);
    buyPoint = FindPart<ToiletBuyPoint>(*this);
    buyPoint->toiLetCtrl = this;
    activeBuyPoint = bus::Listen(keys::ActiveBuyPointToilet, this, [this](int zone) {
        // The event reaches the controllers of other zones too, so the id singles out the one
        // meant.
        if (zone == idZone) buyPoint->Reveal();
    });
}

void ToiletController::OnCreate() {
    if (idZone == 0) buyPoint->Self().SetActive(false);
}

const foundation::ToiLetSO& ToiletController::Table() const { return ZoneProfile::Load(idZone).toiLetSo; }

void ToiletController::SetValue(const foundation::ToiletJson& saved) {
    toiletJson.Bind(saved);
    buyPoint->Restore(saved.purchareAmount);
}

// The first match in the order found wins; null means that each toilet is occupied or out of
// paper.
Ref<ToiletPoint> ToiletController::GetToiletAvailable() const {
    for (const auto& point : toiletPoints) {
        if (!point->isPeeing && point->paperReceiver->IsPaper()) return point;
    }
    return nullptr;
}

void ToiletController::Charge(Vec3 position) const {
    moneyCollector->AddMoney(position, engine::Random::Range(Table().minDropCash, Table().maxDropCash));
}

}  // namespace hotel
