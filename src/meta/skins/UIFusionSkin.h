#pragma once

#include <string>

#include "engine/scene/Signal.h"
#include "meta/Vocabulary.h"

namespace meta {

/// The sheet over the skin shop that turns a skin's duplicates into gacha tickets. It sits on what is shown.
class UIFusionSkin : public Component {
public:
    static constexpr int kDuplicatesPerTicket = 2;

    /// The duplicates owned, those to be used, and the tickets that they give.
    Ref<engine::Text> textQuatily;
    Ref<engine::Text> textAmountToFusion;
    Ref<engine::Text> textAmountFusion;
    /// Where the number of tickets wanted is typed.
    Ref<engine::TextInput> input;
    /// The first is shown for a locked skin, the second for an unlocked one.
    Ref<Object> box;
    Ref<Object> imageSkin;

    engine::Signal<> fused;
    /// The player asked for more than the duplicates give, or for nothing.
    engine::Signal<> fellShort;

    /// Opens on as many tickets as the skin's duplicates give.
    void Show(int id);
    void Hide() { Self().SetActive(false); }
    int IdSkin() const { return idSkin; }

    /// Anything but a whole number from 0 up is ignored.
    void OnInputValueChanged(const std::string& text);
    void Fusion();

private:
    void OnFindReferences() override;

    void SetText();
    void SetTickets(int count);

    int idSkin = 0;
    int tickets = 0;
};

}  // namespace meta
