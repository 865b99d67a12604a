#pragma once

#include "engine/ui/Sprite.h"
#include "foundation/ui/UICtrl.h"
#include "meta/Vocabulary.h"

namespace meta {

/// Renames the player. The leaderboard learns of it with the next upload.
class UISetNameHotel : public Component {
public:
    Ref<engine::TextInput> nameInput;
    /// Grey while there is nothing new to apply.
    Ref<engine::Button> btnApply;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnUpdate() override;
    void Apply();
};

/// The player's card: who they are and how far they have come.
class UIProfileCan : public foundation::UICtrl {
public:
    Ref<engine::Image> portrait;
    std::function<engine::Sprite(int idSkin)> portraitOf;
    Ref<engine::Text> levelText;
    Ref<engine::Text> earnedText;

    void Open() override;

private:
    void OnCreate() override;
};

/// The options behind the player's card. Its switches and its other buttons look after themselves.
class UISetting : public foundation::UICtrl {
public:
    Ref<engine::Text> nameText;
    /// A line that the rate and about buttons change, and that each opening puts back.
    Ref<engine::Text> remarkText;
    /// For developers: shown only with `isCheat`.
    Ref<Object> buttonCheat;
    bool isCheat = false;

    void Open() override;

private:
    void OnCreate() override;

    std::string firstRemark;
};

}  // namespace meta
