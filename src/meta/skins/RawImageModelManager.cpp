/*
 * Shows the skin last named on the bus and turns it by dragging.
 */
#include "meta/skins/RawImageModelManager.h"

#include "engine/animation/Animator.h"
#include "foundation/core/Keys.h"
#include "meta/skins/SkinProfile.h"

namespace meta {
namespace {

// A drag of 90 units turns the figure by 45 degrees.
constexpr float kDegreesPerUnit = 0.5f;

}  // namespace

void RawImageModelManager::OnFindReferences() {
    changes = bus::Listen(keys::ChangeImageSkin, this, &RawImageModelManager::ChooseSkin);
    wornAtStart = bus::Listen(keys::SetSkinWhenOpenGame, this, &RawImageModelManager::ChooseSkin);
}

void RawImageModelManager::OnEnable() { ChooseSkin(idChoose); }

void RawImageModelManager::ChooseSkin(int idSkin) {
    if (!SkinCatalogue::Has(idSkin)) return;
    idChoose = idSkin;
    // The id is noted before this return, so a hidden preview dresses nothing yet and catches up
    // through OnEnable().
    if (!Self().ActiveInHierarchy()) return;
    dress(idSkin);
    turntable->SetLocalEuler({});
    animator->Play("Idle");
}

void RawImageModelManager::RotateSkin(float degrees) { turntable->Rotate({0, -degrees, 0}); }

void RawImageModelManager::OnDrag(engine::Vec2 movement) { RotateSkin(movement.x * kDegreesPerUnit); }

}  // namespace meta
