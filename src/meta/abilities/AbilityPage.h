#pragma once

#include "meta/Vocabulary.h"

namespace meta {

class LadderView;

/// The ability ladder of the skin panel, on whose object it sits. It pays and saves over the bus, so it works in any
/// mode that has ability coins.
class AbilityPage : public Component {
public:
    Ref<LadderView> ladder;
    Ref<engine::Text> textLevel;
    /// The same level, worn by the figure of the preview.
    Ref<engine::Text> textLevel3d;

    /// Short of coins, the panel gives way to the package offer where there is one.
    void UpgradeAbility();

private:
    void OnEnable() override;

    void SetValueAbilities(int level, int coins);
    void SetTextAbility();

    /// One more than the steps bought.
    int levelAbility = 1;
    int coinUpgrade = 0;
    bool hasAnnounced = false;
};

}  // namespace meta
