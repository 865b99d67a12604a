/*
 * Draws a ladder's progress and keeps its next step in view. Show updates the cells, the price and
 * the dots; if the count of bought steps has changed while the list is running, it also scrolls
 * there smoothly. OnEnable jumps to the place without an animation.
 */
#include "meta/abilities/LadderView.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

#include "engine/ui/ElementTweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"

namespace meta {
namespace {

constexpr float kFillSeconds = 1.5f;
constexpr float kSnapSeconds = 0.5f;

}  // namespace

namespace tween = engine::tween;

void LadderView::Show(int bought, int coins, int cost) {
    for (int i = 0; i < std::ssize(abilityItems); ++i) {
        const AbilityItem& item = abilityItems[i];
        item.objDone->SetActive(i < bought);
        item.objNext->SetActive(i == bought);
        // Only newly bought cells fill up. Going from 2 to 4 animates cells 2 and 3, and a first
        // call with 3 animates cells 0 to 2.
        if (i >= shownBought && i < bought) {
            Play(tween::FillAmount(item.fillImage, 1, kFillSeconds).WithEase(engine::Ease::OutBack));
        }
    }

    const bool isAtTop = bought >= std::ssize(abilityItems);
    resourcesAndButtonUpgrade->SetActive(!isAtTop);
    objMax->SetActive(isAtTop);
    coinText->Set(fmt::format("{}/{}", coins, cost));
    for (const auto& dot : dots) dot->SetActive(!isAtTop && coins >= cost);

    // `shownBought` must change after the loop, which needs the old count, and before SnapTo,
    // which reads the new one.
    if (std::exchange(shownBought, bought) != bought && IsRunning()) SnapTo();
}

void LadderView::OnEnable() {
    snap.Kill();
    scrollRect->SetOffset(OffsetOfNext());
}

float LadderView::OffsetOfNext() const {
    scrollRect->content->Self().Require<engine::Layout>().Settle();
    // On a finished ladder the last cell stands in for the next. The list needs at least one cell,
    // as the size is reduced by one.
    const AbilityItem& next = abilityItems[std::min<std::size_t>(shownBought, abilityItems.size() - 1)];
    return scrollRect->OffsetOf(next.root->Require<engine::Rect>());
}

void LadderView::SnapTo() {
    snap.Kill();
    snap = Play(tween::Value(scrollRect->Offset(), OffsetOfNext(), kSnapSeconds,
                             [this](float offset) { scrollRect->SetOffset(offset); }));
}

}  // namespace meta
