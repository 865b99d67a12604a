/*
 * Keeps one card of a row marked and reports taps on the others. Show resets the row to the first
 * card without emitting picked. A tap marks its card first, so listeners already get the new index
 * from Chosen.
 */
#include "pool/display/ButtonUpgrade.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace pool {

void ButtonUpgrade::OnFindReferences() {
    for (int index = 0; index < std::ssize(componentUIs); ++index) {
        componentUIs[index].button->clicked.Connect(*this, [this, index] {
            if (index == chosen) return;
            Mark(index);
            Object& card = componentUIs[index].button->Self();
            Play(engine::tween::Scale(card, 1.1f, 0.1f).Then(engine::tween::Scale(card, 1.0f, 0.2f)));
            picked.Emit(index);
        });
    }
}

void ButtonUpgrade::Show(const std::vector<engine::Sprite>& pictures) {
    // Fewer pictures than cards makes at() throw; surplus ones are ignored.
    for (std::size_t i = 0; i < componentUIs.size(); ++i) componentUIs[i].picture->sprite = pictures.at(i);
    Mark(0);
}

void ButtonUpgrade::Mark(int index) {
    chosen = index;
    for (int i = 0; i < std::ssize(componentUIs); ++i) componentUIs[i].mark->SetActive(i == chosen);
}

}  // namespace pool
