/*
 * Lets the player type into a Text while the field has the focus. The Interface holds that focus
 * for all fields, so Focus first blurs another field that has it. On each step the focused field
 * edits, shows the result, and only then checks whether to leave. The value lives in the Text
 * alone, and Edit works on a copy of it.
 */
#include "engine/ui/TextInput.h"

#include <cmath>

#include "engine/platform/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Interface.h"
#include "engine/ui/Text.h"
#include "engine/ui/Utf8.h"

namespace engine {

const std::string& TextInput::Value() const { return text->Value(); }

void TextInput::Set(std::string_view value) {
    text->Set(value);
    Show();
}

bool TextInput::IsFocused() const { return Interface::Get().focused.Get() == this; }

void TextInput::Focus() {
    if (TextInput* other = Interface::Get().focused.Get(); other && other != this) other->Blur();
    Interface::Get().focused = this;
    lastEdit = Time::RealNow();
    Show();
}

// Without the focus this does nothing, so `finished` is emitted once per stay. The focus goes
// first, so listeners already find the field left.
void TextInput::Blur() {
    if (!IsFocused()) return;
    Interface::Get().focused = nullptr;
    Show();
    finished.Emit(std::string(Value()));
}

void TextInput::OnDisable() { Blur(); }

void TextInput::OnUpdate() {
    if (!IsFocused()) return;
    Edit();
    Show();
    if (Input::KeyPressed(Key::Enter)) submitted.Emit(std::string(Value()));
    const bool pressedElsewhere =
        Input::PointerPressed() && !Area().Contains(Canvas::FromScreen(Input::PointerPosition()));
    if (pressedElsewhere || Input::KeyPressed(Key::Enter) || Input::KeyPressed(Key::Escape)) Blur();
}

void TextInput::Edit() {
    std::string value = Value();
    for (std::string_view typed = Input::TypedText(); !typed.empty();) {
        const char32_t character = utf8::Take(typed);
        const bool isControl = character < ' ' || character == 0x7F;
        // Counted again for each character, so a long burst of typing stops exactly at the limit.
        if (!isControl && utf8::Length(value) < maxLength) value += utf8::Encode(character);
    }
    if (Input::KeyPressed(Key::Backspace)) utf8::RemoveLast(value);
    // A character typed and erased in the same step changes nothing, so no signal goes out.
    if (value == Value()) return;
    text->Set(value);
    lastEdit = Time::RealNow();
    changed.Emit(value);
}

void TextInput::Show() {
    // Lit for the first 0.6 s of each second since the last edit or focus: after 2.3 s the
    // remainder is 0.3, lit; after 2.7 s it is 0.7, dark.
    text->showsCaret = IsFocused() && std::fmod(Time::RealNow() - lastEdit, 1.0) < 0.6;
    if (placeholder) placeholder->SetActive(Value().empty() && !IsFocused());
}

}  // namespace engine
