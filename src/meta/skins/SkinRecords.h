#pragma once

namespace foundation {
struct SkinJson;
struct UserJson;
}  // namespace foundation

/// The player's skins, as the running mode's writer holds and saves them.
namespace meta {

const foundation::SkinJson& GetSkinJsonById(int idSkin);

/// The id of the skin that is worn; the player's own clothes if the record names none that exists.
int WornSkin(const foundation::UserJson& user);

/// Unlocks the skin, or counts a duplicate of it, and tells the daily quests.
void GrantSkin(int idSkin);

/// Saves it as the skin being worn, and has the avatar put it on.
void WearSkin(int idSkin);

}  // namespace meta
