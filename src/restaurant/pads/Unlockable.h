#pragma once

#include "restaurant/Forward.h"

namespace restaurant {

/// Something that is bought on a pad: a table, a bar, a toilet area, the pole or a worker.
class Unlockable : public Component {
public:
    int id = 0;
    /// Not beneath anything that it reveals.
    Ref<SpendPoint> buyPoint;
    /// From the record; nothing raises it.
    int level = 0;

    bool IsUnlock() const;
    /// What is left to pay on its pad.
    int PriceLeft() const;
    /// What a new player pays.
    virtual int FullPrice() const = 0;

    /// Restores it as bought, or else with that much left to pay, and from then on notes every payment on its pad in
    /// the record.
    void SetValue(bool isUnlock, int cashAmount);
    /// Notes in the record whether it is bought, and what is left to pay.
    virtual void SaveState() const = 0;
};

}  // namespace restaurant
