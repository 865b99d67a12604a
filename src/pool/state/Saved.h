#pragma once

#include "pool/Forward.h"

namespace pool {

/// A component that keeps something in the preferences. The run state restores all of them when the scene starts and
/// saves all of them together with the cash, active or not, so that a payment is never stored without what it bought.
class Saved {
public:
    virtual ~Saved() = default;

    virtual void Restore() = 0;
    /// Only sets the keys: the run state writes the file.
    virtual void SaveData() const = 0;
};

}  // namespace pool
