#include "meta/outfits/SkinCosplayManager.h"

#include <fmt/format.h>

#include "engine/storage/Prefs.h"
#include "foundation/core/Keys.h"
#include "meta/skins/SkinProfile.h"

namespace meta {
namespace {

using engine::Prefs;

constexpr char kCharacterKey[] = "CurrentCharacterChoosing";

std::string ItemKey(int character, CosplayType kind) {
    constexpr std::array kSuffixes{"_CurrentHair", "_CurrentShirt", "_CurrentPants", "_CurrentShoes"};
    return fmt::format("{}{}", character, kSuffixes[static_cast<int>(kind)]);
}

int StoredId(std::string_view key, int count) {
    const int id = Prefs::GetInt(key);
    return id >= 0 && id < count ? id : 0;
}

int ChosenCharacter() { return StoredId(kCharacterKey, Outfit::kCharacters); }

/// The avatar shows the character in its outfit. The skin saved as worn stays as it is: a character and its clothes
/// are kept apart from the skins, in the preferences.
void ShowOutfit() {
    bus::Send(keys::SetSkin, SkinProfile::kOwnClothes);
    bus::Send(keys::ChangeImageSkin, SkinProfile::kOwnClothes);
}

}  // namespace

Outfit SkinCosplayManager::OutfitOf(int character) {
    Outfit outfit{.character = character};
    for (const CosplayType kind : kCosplayTypes)
        outfit[kind] = StoredId(ItemKey(character, kind), Outfit::kItemsPerKind);
    return outfit;
}

Outfit SkinCosplayManager::Current() { return OutfitOf(ChosenCharacter()); }

void SkinCosplayManager::ChangeSkinWithID(int character) {
    Prefs::SaveInt(kCharacterKey, character);
    ShowOutfit();
}

void SkinCosplayManager::SetItem(CosplayType kind, int id) {
    Prefs::SaveInt(ItemKey(ChosenCharacter(), kind), id);
    ShowOutfit();
}

void SkinCosplayManager::GrantStarterItems() {
    for (const CosplayType kind : kCosplayTypes) {
        for (const char id : {'0', '1'}) Prefs::SetInt(ItemKey(ChosenCharacter(), kind) + id, 1);
    }
    Prefs::Save();
}

}  // namespace meta
