/*
 * Lets one card of a row be chosen by tapping. The clicks connected in OnFindReferences go through
 * Mark, which moves the highlight, and then on to picked. Show refills the pictures and returns
 * the choice to card 0 silently.
 */
#include "pool/display/ChoiceCards.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace pool {

void ChoiceCards::OnFindReferences() {
    for (int index = 0; index < std::ssize(cards); ++index) {
        cards[index].button->clicked.Connect(*this, [this, index] {
            // Repeated taps on the chosen card neither replay the swell nor emit again.
            if (index == chosen) return;
            Mark(index);
            Object& card = cards[index].button->Self();
            Play(engine::tween::Scale(card, 1.1f, 0.1f).Then(engine::tween::Scale(card, 1.0f, 0.2f)));
            picked.Emit(index);
        });
    }
}

void ChoiceCards::Show(const std::vector<engine::Sprite>& pictures) {
    for (std::size_t i = 0; i < cards.size(); ++i) cards[i].picture->sprite = pictures.at(i);
    Mark(0);
}

void ChoiceCards::Mark(int index) {
    chosen = index;
    for (int i = 0; i < std::ssize(cards); ++i) cards[i].mark->SetActive(i == chosen);
}

}  // namespace pool
