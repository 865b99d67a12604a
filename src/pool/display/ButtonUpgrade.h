#pragma once

#include <vector>

#include "engine/scene/Signal.h"
#include "engine/ui/Sprite.h"
#include "pool/Forward.h"

namespace pool {

/// A row of pictures, of which the one that was tapped last stands out.
class ButtonUpgrade : public Component {
public:
    struct ComponentUI {
        Ref<engine::Button> button;
        Ref<engine::Image> picture;
        /// Shown while it is the chosen one.
        Ref<Object> mark;
    };

    std::vector<ComponentUI> componentUIs;

    /// With the card's index; not for the one that is chosen already.
    engine::Signal<int> picked;

    /// One picture for each card. The first is the chosen one.
    void Show(const std::vector<engine::Sprite>& pictures);
    int Chosen() const { return chosen; }

private:
    void OnFindReferences() override;
    void Mark(int index);

    int chosen = 0;
};

}  // namespace pool
