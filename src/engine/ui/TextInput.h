#pragma once

#include <string>

#include "engine/scene/Signal.h"
#include "engine/ui/PointerHandler.h"

namespace engine {

class Text;

/// One line of typed text. A tap gives it the keyboard; Enter, Escape or a press elsewhere takes it away.
class TextInput final : public PointerHandler {
public:
    /// Holds and shows the value.
    Ref<Text> text;
    /// Optional; shown while the field is empty and not in use.
    Ref<Object> placeholder;
    /// In characters.
    int maxLength = 16;

    /// After each edit by the player.
    Signal<const std::string&> changed;
    /// When Enter is pressed.
    Signal<const std::string&> submitted;
    /// When the player leaves the field in any way, after `submitted`.
    Signal<const std::string&> finished;

    const std::string& Value() const;
    /// Tells no listener.
    void Set(std::string_view value);
    void Focus();
    bool IsFocused() const;

private:
    void OnClick() override { Focus(); }
    void OnUpdate() override;
    void OnDisable() override;
    void Edit();
    void Blur();
    void Show();

    double lastEdit = 0;
};

}  // namespace engine
