#pragma once

#include <functional>
#include <vector>

#include "meta/Vocabulary.h"

namespace foundation {
struct SkinJson;
}

namespace meta {

/// Puts the chosen skin on the avatar, whose object carries it, and gives it the speed of that skin's level.
///
/// The avatar keeps one body and one animator, so its pose and whatever it carries outlast the change.
class PlayerSkinManager : public Component {
public:
    std::function<void(int idSkin)> dress;
    int idSkin = 0;

    /// An id that the catalogue lacks changes nothing.
    void ChooseSkin(int id);

private:
    void OnEnable() override;

    /// The writer's own list, which lasts as long as the scene.
    const std::vector<foundation::SkinJson>* skinJsons = nullptr;
};

}  // namespace meta
