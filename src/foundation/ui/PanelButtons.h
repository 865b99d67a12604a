#pragma once

#include <vector>

#include "foundation/ui/BaseButton.h"

namespace engine {
class Image;
}

namespace foundation {
class UICtrl;
}

/// The buttons that open and close panels.
namespace foundation {

/// Hides `obj`, if set, and closes the UICtrl that it sits in.
class ButtonCloseUI : public BaseButton {
public:
    engine::Ref<engine::Object> obj;

protected:
    void OnClick() override;
};

/// Closes a panel that had the display's top bar hidden, and brings that back.
class ButtonCloseUISkins : public ButtonCloseUI {
    void OnClick() override;
};

/// Declines an offer: closes the UICtrl that it sits in, and then calls `DoSomething`.
class ButtonNoThank : public BaseButton {
public:
    /// The panel, found among its parents.
    engine::Ref<UICtrl> uICtrl;

protected:
    virtual void DoSomething() {}
    void OnFindReferences() override;
    void OnClick() override;
};

/// Makes way for a full-screen panel: hides the display's top bar and enables `images`.
class ButtonOpenUI : public BaseButton {
public:
    std::vector<engine::Ref<engine::Image>> images;

private:
    void OnClick() override;
};

/// Shows `gameObject`.
class ButtonOpenUiLogin : public BaseButton {
public:
    engine::Ref<engine::Object> gameObject;

private:
    void OnClick() override { gameObject->SetActive(true); }
};

/// Hides a feature's button at creation, for the level that opens the feature to show.
class OpenButtonLevel : public engine::Component {
    void OnCreate() override { Self().SetActive(false); }
};

}  // namespace foundation
