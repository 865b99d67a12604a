/*
 * Reads and changes the player's skins through the shared save, and announces the changes on the
 * bus.
 */
#include "meta/skins/SkinRecords.h"

#include "foundation/core/Keys.h"
#include "foundation/save/SharedSave.h"
#include "meta/skins/SkinProfile.h"

namespace meta {

using foundation::SharedSave;

// Throws if the list is shorter than the id needs, so UISkin first extends it to the catalogue's
// size.
const foundation::SkinJson& GetSkinJsonById(int idSkin) { return SharedSave::Current()->userJson.listSkins.at(idSkin); }

int WornSkin(const foundation::UserJson& user) {
    return SkinCatalogue::Has(user.idSkin) ? user.idSkin : SkinProfile::kOwnClothes;
}

void GrantSkin(int idSkin) {
    SharedSave::Current()->SaveUnlockSkin(idSkin);
    bus::Send(keys::NameDailyTask, keys::task::kOpenSkin, 1);
}

void WearSkin(int idSkin) {
    SharedSave::Current()->SaveSkin(idSkin);
    bus::Send(keys::SetSkin, idSkin);
}

}  // namespace meta
