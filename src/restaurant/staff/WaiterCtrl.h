#pragma once

#include "restaurant/staff/Server.h"

namespace restaurant {

/// Serves the tables of the area above it, each order from its last line to its first. Its animator has the bool
/// "IsWalk" and the float "WithBox".
class WaiterCtrl : public Server {
public:
    WaiterCtrl() : Server("IsWalk") {}

    int FullPrice() const override;

private:
    void SaveState() const override;
    void OnFindReferences() override;
    const BarAreaCtrl& Bar() const override;
    void ClaimOrder() override;
    const Food* NextLine() override;
    Ref<Object> PlaceOfFood() const override;
    void HandOver() override;
    bool MindsDryTower() const override { return true; }

    Ref<EatAreaCtrl> eatAreaCtrl;
};

}  // namespace restaurant
