/*
 * Turns a skin id into a look, a thumbnail of that look and a card colour. Looks come from the
 * costume with that id or, for kOwnClothes, from the outfit of the current character, and
 * portraits are drawn from those looks. An image can also be tied to a function that supplies the
 * id, which is asked again on every enable.
 */
#include "content/scenes/meta/wardrobe/Portraits.h"

#include <algorithm>
#include <map>

#include "content/art/characters/CharacterRig.h"
#include "content/art/wardrobe/Costumes.h"
#include "content/art/wardrobe/Outfits.h"
#include "engine/ui/Image.h"
#include "meta/skins/SkinProfile.h"

namespace content::metascene {

using engine::Image;
using engine::Sprite;
using widgets::Tone;

namespace {

class FreshPortrait : public engine::Component {
public:
    explicit FreshPortrait(std::function<int()> idSkin) : idSkin(std::move(idSkin)) {}

private:
    void OnEnable() override { Self().Require<Image>().sprite = SkinPortrait(idSkin()); }

    std::function<int()> idSkin;
};

}  // namespace

Look SkinLook(int idSkin) {
    if (idSkin != meta::SkinProfile::kOwnClothes) return wardrobe::Costume(idSkin);
    return wardrobe::OutfitLook(meta::SkinCosplayManager::Current());
}

Sprite Portrait(const Look& look) { return Sprite::Thumbnail(FigureModel(look), 16, 8); }

Sprite SkinPortrait(int idSkin) {
    // These clothes follow the current character, so a kept picture could go stale; this one is
    // drawn at each call.
    if (idSkin == meta::SkinProfile::kOwnClothes) return Portrait(SkinLook(idSkin));
    // Equal sprites share one picture.
    static std::map<int, Sprite> portraits;
    Sprite& portrait = portraits[idSkin];
    // A new id gets an empty sprite from operator[], so the picture is drawn at the first request
    // and reused from then on.
    if (!portrait) portrait = Portrait(SkinLook(idSkin));
    return portrait;
}

void KeepPortrait(Image& image, std::function<int()> idSkin) { image.Self().Add<FreshPortrait>(std::move(idSkin)); }

Tone RarityTone(int idSkin) {
    const auto& conditions = meta::SkinCatalogue::Load().at(idSkin).conditionSkins;
    if (conditions.empty()) return idSkin == meta::SkinProfile::kOwnClothes ? Tone::Green : Tone::Yellow;
    // One gem condition among several is enough: an advert and a gem condition together give
    // Purple.
    const bool costsGems =
        std::ranges::count(conditions, meta::ConditionLockSkin::Gem, &meta::ConditionSkin::conditionLockSkin) > 0;
    return costsGems ? Tone::Purple : Tone::Blue;
}

}  // namespace content::metascene
