#pragma once

#include "foundation/ui/BaseButton.h"
#include "meta/Vocabulary.h"

namespace foundation {
struct UserJson;
}

namespace meta {

/// The user record as it is on the disk, for a scene in which no mode runs.
foundation::UserJson ReadUserRecord();

/// Shows the statistics of the user record that "SetDetailProfile" brings, with stars for those that are still zero.
class UIProfile : public Component {
public:
    Ref<engine::Text> experience;
    Ref<engine::Text> timePlay;
    Ref<engine::Text> lastPlayed;
    Ref<engine::Text> freePoint;
    Ref<engine::Text> dayPlay;
    Ref<engine::Text> sesion;
    Ref<engine::Text> vipPoint;

private:
    void OnEnable() override;
    void SetDetailProfile(const foundation::UserJson& user);
};

/// Sends the user record to the scene "Profile".
class ProfileReader : public Component {
    void OnFirstFrame() override;
};

class ButtonLoadSceneProfile : public foundation::BaseButton {
    void OnClick() override;
};

}  // namespace meta
