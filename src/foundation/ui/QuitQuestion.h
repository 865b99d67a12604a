#pragma once

#include "engine/ui/Button.h"
#include "foundation/core/Singleton.h"
#include "foundation/ui/BasePopup.h"

namespace foundation {

/// Asks before the game ends when Escape finds nothing open to close, in any scene. The window's own close button and
/// the system's requests to end don't ask: they quit at once, saving as always.
class QuitQuestion : public SingletonDontDestroyOnLoad<QuitQuestion> {
public:
    engine::Ref<BasePopup> popup;
    engine::Ref<engine::Button> quitButton;
    /// Besides the popup's close button, which Escape presses.
    engine::Ref<engine::Button> stayButton;

private:
    void OnFindReferences() override;
    void OnUpdate() override;
};

}  // namespace foundation
