#pragma once

#include "foundation/ui/UICtrl.h"
#include "meta/Vocabulary.h"

namespace foundation {
struct GachaJson;
struct GachaProfileJson;
}  // namespace foundation

namespace meta {

struct ProbabilitySkin;

/// The gacha panel: the machines beneath it, and the reveal of what they give.
class UIGachaSkin : public foundation::GachaPanel {
public:
    /// Covers the machines from a draw until it is dismissed. It holds `unlockBox` and then `bgSkinUnBox`.
    Ref<Object> bgUnlockBox;
    Ref<Object> unlockBox;
    Ref<Object> bgSkinUnBox;
    /// About the prize.
    Ref<engine::Text> textName;
    Ref<Object> markNew;
    Ref<Object> markDuplicate;
    Ref<Object> markSpecial;
    /// Says what became of the shared picture.
    Ref<engine::Text> textShared;
    Ref<engine::Text> gachaTicketAmountInUiGacha;

    void Close() override;
    void SetTextGachaAmount(int gachaAmount) override;

    /// A machine without a record gets one.
    const foundation::GachaProfileJson& GetGachaProfileJsonById(int id);

    void Reveal(const ProbabilitySkin& prize, bool isDuplicate);
    void DismissReveal();

    /// Saves a picture of the screen and offers it to the device's share sheet.
    void ShareCommunity() { Start(TakeScreenshotAndShare()); }

private:
    void OnEnable() override;

    engine::Routine TakeScreenshotAndShare();

    /// The writer's own record, which lasts as long as the scene.
    foundation::GachaJson* gachaJson = nullptr;
};

}  // namespace meta
