#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Text;
}

/// Texts for a developer to drop into a scene.
namespace foundation {

/// A component that writes into the text on its object.
class BaseText : public engine::Component {
protected:
    engine::Ref<engine::Text> text;

private:
    void OnFindReferences() override;
};

/// Shows the steps per second of game time, once every `timedelay` seconds.
class TestFps : public BaseText {
public:
    float timedelay = 1;

private:
    void OnUpdate() override;

    float timeCount = 0;
};

/// Shows the game's version.
class TextBunldeId : public BaseText {
    void OnFirstFrame() override;
};

/// Shows the local date and time.
class TestTime : public BaseText {
    void OnUpdate() override;
};

}  // namespace foundation
