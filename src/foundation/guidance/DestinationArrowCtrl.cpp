#include "foundation/guidance/DestinationArrowCtrl.h"

#include <utility>

#include "engine/physics/Collider.h"
#include "foundation/core/Keys.h"
#include "foundation/core/Tags.h"
#include "foundation/guidance/MarkOutline.h"

namespace foundation {
namespace {

/// Less than the avatar's feet reach, so that feet on the ring's widest pulse still touch the mark.
constexpr float kRingBeyondMark = 0.15f;

}  // namespace

void DestinationArrowCtrl::SetIdToutorial(int style) {
    idToutorial = style;
    Show(true);
}

void DestinationArrowCtrl::OnEnable() {
    isDone = false;
    Show(true);
    bus::ListenWhileEnabled(keys::DestinationArrowDone, this, &DestinationArrowCtrl::Done);
}

void DestinationArrowCtrl::OnDisable() {
    // Its next user may not want it registered.
    if (const auto manager = DestinationArrowManager::Existing()) {
        std::erase(manager->destinationArrowCtrls, engine::Ref<DestinationArrowCtrl>(this));
    }
}

void DestinationArrowCtrl::OnUpdate() {
    if (isDone) Self().SetActive(false);
}

void DestinationArrowCtrl::OnTriggerEnter(engine::Collider& other) {
    if (other.HasTag(tags::kPlayer)) Show(false);
}

void DestinationArrowCtrl::OnTriggerExit(engine::Collider& other) {
    if (other.HasTag(tags::kPlayer)) Show(true);
}

void DestinationArrowCtrl::Show(bool shown) {
    if (arrow) arrow->SetActive(shown);
    for (int style = 0; style < std::ssize(potisions); ++style) {
        potisions[style]->SetActive(shown && style == idToutorial);
    }
}

void DestinationArrowCtrl::FitTo(const engine::Object& place) {
    const MarkOutline* mark = place.GetInParents<MarkOutline>();
    // The arrow stays over the place; the ring goes round the mark.
    const engine::Vec3 shift = mark ? mark->Middle() - place.Position() : engine::Vec3(0);
    for (std::size_t style = 0; style < rings.size() && style < ringRadii.size(); ++style) {
        engine::Object& ring = *rings[style];
        ring.SetLocalPosition({shift.x, ring.LocalPosition().y, shift.z});
        // Out to where the feet still touch the mark.
        const float radius = mark ? mark->InnerRadius() + kRingBeyondMark : ringRadii[style];
        ring.SetLocalScale(radius / ringRadii[style]);
    }
}

void DestinationArrowManager::CloseDestinationArrowCtrl() {
    for (const auto& marker : std::exchange(destinationArrowCtrls, {})) marker->Done();
}

}  // namespace foundation
