#pragma once

#include "foundation/core/Singleton.h"

namespace foundation {

/// Asks the store to prompt for a review. Whatever goes wrong, the player never hears of it.
class ReviewClient : public Singleton<ReviewClient> {
public:
    void RequestReview();
};

}  // namespace foundation
