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
    /// What a new player pays.
    virtual int FullPrice() const = 0;

    /// Restores it as bought, or else with that much left to pay.
    void SetValue(bool isUnlock, int cashAmount);
};

}  // namespace restaurant
