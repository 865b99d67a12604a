#pragma once

namespace engine {
class Button;
class Object;
}  // namespace engine

namespace foundation {
class GachaPanel;
class UICtrl;
}  // namespace foundation

namespace content {
struct PlayerRig;
}

/// Skins, the gacha, abilities, outfits and pets, for any scene that has a RunningMode and a SharedSave which makes its
/// announcement. `panels` is the object of the scene's PanelRegistry, on a screen canvas.
namespace content::metascene {

/// Has the avatar wear the chosen skin, or the chosen character's outfit.
void DressAvatar(const PlayerRig& player);

/// Adds the chosen pet, which follows the avatar over the scene's walkable floor.
void AddPetFollower(const PlayerRig& player);

struct SkinPanels {
    foundation::UICtrl& skins;
    foundation::GachaPanel& gacha;
};

/// The skin shop, with fusion and its ability ladder, and the gacha, which lead to each other. The scene opens them.
/// The badge of `skinsOpener`, a button made by `AddOpener`, shows while an ability can be bought.
SkinPanels BuildSkinPanels(engine::Object& panels, engine::Button& skinsOpener);

// These listen to their openers themselves.
void BuildAbilityPopup(engine::Object& panels, engine::Button& opener);
/// The choice of character, and the outfit popup that it leads to.
void BuildCharacterPopups(engine::Object& panels, engine::Button& opener);
/// Needs `AddPetFollower`.
void BuildPetPopup(engine::Object& panels, engine::Button& opener);

}  // namespace content::metascene
