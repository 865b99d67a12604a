/*
 * Shows one of a sunbed's models, with towels and umbrella to match its state, and keeps the
 * chosen model in the preferences under the sunbed's id.
 */
#include "pool/facilities/SeaSeat.h"

#include <fmt/format.h>

#include "engine/animation/Animator.h"
#include "engine/storage/Prefs.h"

namespace pool {
namespace {

std::string SeaSeatKey(int id) { return fmt::format("SeaSeatKey{}", id); }

}  // namespace

void SeaSeat::OnFindReferences() {
    Soilable::OnFindReferences();
    components = FindParts<SeaSeatComponent>(*this);
}

void SeaSeat::Restore() { LoadComponent(engine::Prefs::GetInt(SeaSeatKey(id), kPlainModel)); }

void SeaSeat::SaveData() const { engine::Prefs::SetInt(SeaSeatKey(id), idComponent); }

// An unknown id, say 9, falls back to Model(3). The plain id is not looked up again, so each
// sunbed must have a plain model.
SeaSeatComponent& SeaSeat::Model(int idModel) const {
    const auto model = FirstThat(components, [=](const SeaSeatComponent& each) { return each.idComponent == idModel; });
    return model || idModel == kPlainModel ? *model : Model(kPlainModel);
}

void SeaSeat::LoadComponent(int idModel) {
    // Takes the id of the model found, so that a fallback is saved as 3.
    idComponent = Model(idModel).idComponent;
    for (const auto& model : components) {
        model->Self().SetActive(model->idComponent == idComponent);
        SetShown({model->towels, model->usedTowels}, false);
    }
    // Only after the loop, since models may share towels, and a later model would hide them again.
    ShowState();
}

void SeaSeat::ShowState() const {
    const SeaSeatComponent& model = Model(idComponent);
    SetShown(model.towels, isInUse);
    SetShown(model.usedTowels, IsDirty());
    if (model.umbrellaAnim) model.umbrellaAnim->SetBool("open", !IsDirty());
}

}  // namespace pool
