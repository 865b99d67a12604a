/*
 * Joins a skin's catalogue entry with the player's record of the same id and shows either the
 * unlock offers or the level and its buttons. It keeps no state, so it has to be called again
 * after the record changes.
 */
#include "meta/skins/DetailSkin.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/save/UserJson.h"
#include "meta/skins/ButtonLockSkin.h"
#include "meta/skins/SkinRecords.h"
#include "meta/skins/UIFusionSkin.h"

namespace meta {

void DetailSkin::ChooseDetail(const SkinProfile& profile, bool isSelected) {
    const foundation::SkinJson& skinJson = GetSkinJsonById(profile.id);
    const bool isLocked = skinJson.isUnlock == 0;
    textName->Set(profile.name);
    dotFusion->SetActive(skinJson.amountSkin >= UIFusionSkin::kDuplicatesPerTicket);

    // Hidden first, so that it springs up again for each locked skin.
    imageBox->SetActive(false);
    imageBox->SetActive(isLocked);
    buttonSelectLock->Self().SetActive(isLocked);
    for (std::size_t i = 0; i < buttonLockSkins.size(); ++i) {
        const bool isOffered = isLocked && i < profile.conditionSkins.size();
        buttonLockSkins[i]->Self().SetActive(isOffered);
        if (isOffered) buttonLockSkins[i]->SetConditionSkin(profile.conditionSkins[i], profile.id);
    }

    imageChoose->SetActive(!isLocked);
    // The saved level counts from 0 and may lie outside the catalogue. With three speeds, 0 reads
    // "Level 1" and 2 or more "Max Level".
    const int level = std::clamp(skinJson.level, 0, profile.TopLevel());
    textLevel->Set(level == profile.TopLevel() ? "Max Level" : fmt::format("Level {}", level + 1));
    // A factor of 1.15 reads "+15%"; rounding matters, because the float product falls just short
    // of 15.
    textSpeed->Set(fmt::format("{:+}%", std::lround((profile.SpeedAt(level) - 1) * 100)));
    isSelect->SetActive(!isLocked && isSelected);
    btnSelect->Self().SetActive(!isLocked && !isSelected);
    btnUpgrade->Self().SetActive(!isLocked && level < profile.TopLevel());
}

}  // namespace meta
