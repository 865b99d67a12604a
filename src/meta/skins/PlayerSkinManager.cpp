/*
 * Dresses the avatar and sets its speed whenever the bus names a skin, at the start or later.
 */
#include "meta/skins/PlayerSkinManager.h"

#include "foundation/core/Keys.h"
#include "foundation/player/Avatar.h"
#include "foundation/save/UserJson.h"
#include "meta/skins/SkinProfile.h"

namespace meta {

void PlayerSkinManager::OnEnable() {
    bus::ListenWhileEnabled(keys::SetSkin, this, &PlayerSkinManager::ChooseSkin);
    bus::ListenWhileEnabled(keys::SetSkinWhenOpenGame, this, &PlayerSkinManager::ChooseSkin);
    bus::ListenWhileEnabled(keys::SetListSkinWhenOpenGame, this,
                            [this](const std::vector<foundation::SkinJson>& list) { skinJsons = &list; });
}

// The same id isn't skipped, since its level, and with it the speed, may have changed.
void PlayerSkinManager::ChooseSkin(int id) {
    if (!SkinCatalogue::Has(id)) return;
    idSkin = id;
    dress(id);
    // Level 0 stands in until the list arrives, or if it is too short.
    const int level = skinJsons && id < std::ssize(*skinJsons) ? (*skinJsons)[id].level : 0;
    Self().Require<foundation::Avatar>().speedFactor = SkinCatalogue::Load()[id].SpeedAt(level);
}

}  // namespace meta
