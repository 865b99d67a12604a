#pragma once

#include "meta/Vocabulary.h"

namespace meta {

struct GachaSO;
class UIGachaSkin;

/// One machine on the gacha panel. It takes gems, tickets or an ad, and draws a skin.
class GachaProfileInUI : public Component {
public:
    explicit GachaProfileInUI(const GachaSO& gachaSo) : gachaSo(gachaSo) {}

    const GachaSO& gachaSo;
    /// The first two are grey while the player is short of their price.
    Ref<engine::Button> buttonGem;
    Ref<engine::Button> buttonTicket;
    Ref<engine::Button> buttonAds;
    Ref<engine::Text> textInsurance;
    /// Fills as the special draw comes nearer.
    Ref<engine::Image> fillInsurance;

    void OpenGachaByGem();
    void OpenGachaByTicket();
    void OpenGachaByAds();

    /// The draws left up to and including the one that must be special.
    int AmountToGetSpecialSkin() const;

private:
    void OnFindReferences() override;
    void OnEnable() override { Refresh(); }

    friend class UIGachaSkin;
    void Refresh();
    /// Greys the prices that the player can't pay.
    void CheckEnoughtTicket();
    /// The draws left before the special one, in words and in the fill.
    void SetTextInsurance();
    void Draw();

    Ref<UIGachaSkin> uiGachaSkin;
};

}  // namespace meta
