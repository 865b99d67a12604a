#pragma once

#include "restaurant/staff/Server.h"

namespace restaurant {

/// Serves the seats of the bar above him. His animator has the bool "Walk" and the float "WithBox".
class BarmanCtrl : public Server {
public:
    BarmanCtrl() : Server("Walk") {}

    /// In his hand, inactive; he shows one of them while he is idle.
    Refs<Object> bottles;

    int FullPrice() const override;

private:
    void SaveState() const override;
    void OnUpdate() override;
    const BarAreaCtrl& Bar() const override;
    void ClaimOrder() override;
    const Food* NextLine() override;
    Ref<Object> PlaceOfFood() const override;
    void HandOver() override;
    bool MindsDryTower() const override { return false; }

    Ref<Object> bottle;
};

}  // namespace restaurant
