#pragma once

#include <array>

#include "content/art/characters/Controllers.h"
#include "content/art/characters/Head.h"
#include "engine/scene/Component.h"

namespace engine {
class Animator;
class ModelRenderer;
}  // namespace engine

namespace content {

/// The visible body of a character: six bones that wear a `Look`, and the points where things attach.
class CharacterRig : public engine::Component {
public:
    engine::Ref<engine::Animator> animator;
    /// On the outstretched arms: the foot of a carried stack. It does not sway with the bones, so gameplay may read it.
    engine::Ref<engine::Object> carry;
    /// These follow the bones, and so are only for show.
    engine::Ref<engine::Object> headTop;
    engine::Ref<engine::Object> leftHand;
    engine::Ref<engine::Object> rightHand;

    /// Grows the bones under `object` and adds the rig and an Animator to the object itself:
    /// `CharacterRig::Build(object, looks::Cleaner(0), controllers::Cleaner()).Hold(props::Mop());`
    static CharacterRig& Build(engine::Object& object, const Look& look, controllers::Shared controller);

    /// Changes clothes, or the whole person, without disturbing the animation or what is attached.
    void Dress(const Look& newLook);
    const Look& Worn() const { return look; }
    void SetExpression(Expression newExpression);
    /// Puts a prop in the right hand, and returns its object for hiding it.
    engine::Object& Hold(Model prop);

private:
    Look look;
    Expression expression = Expression::Awake;
    engine::Ref<engine::ModelRenderer> torso;
    engine::Ref<engine::ModelRenderer> head;
    std::array<engine::Ref<engine::ModelRenderer>, 2> arms;
    std::array<engine::Ref<engine::ModelRenderer>, 2> legs;
};

/// The whole figure standing at ease, as one model: for thumbnails and statues.
Model FigureModel(const Look& look);

}  // namespace content
