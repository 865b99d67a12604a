#pragma once

#include "engine/scene/Template.h"
#include "foundation/core/Singleton.h"
#include "pool/Forward.h"

namespace pool {

/// The bar of the stars that the annex earns, and the pool's level.
class UIStar : public Component {
public:
    Ref<engine::Text> levelText;
    Ref<engine::Image> starBar;
    Ref<engine::Text> statText;

private:
    void OnEnable() override;
    void UpdateStar(int collected, int needed);
};

/// Sends stars from its object, in the middle of the screen, into the bar.
class CollectStarEffect : public foundation::MoskSingleton<CollectStarEffect> {
public:
    engine::Template star;
    Ref<Object> target;

    void CollectStars(int amount);
};

}  // namespace pool
