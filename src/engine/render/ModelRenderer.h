#pragma once

#include "engine/render/Drawable.h"
#include "engine/render/Model.h"

namespace engine {

/// Shows a model at its object: `object.Add<ModelRenderer>(art::Sofa())`. Any field may be changed at any time.
class ModelRenderer : public Drawable {
public:
    ModelRenderer() = default;
    explicit ModelRenderer(Model shown) : model(std::move(shown)) {}

    Model model;
    /// Multiplies every colour. An alpha below 1 fades the model.
    Color tint{};
    /// The shadows of what stands still are kept, and drawn again around it whenever it is shown, hidden, swapped or
    /// moved. That is fine for a door or a pop-in; whatever moves all the time is much cheaper when marked as moving.
    bool moving = false;
    /// A soft contact shadow on the ground under the object's origin; 0 for none.
    float blobRadius = 0.0f;

    ModelRenderer& Moving(bool value = true);
    ModelRenderer& Tint(Color color);
    /// Gives it a blob shadow and marks it as moving. The model may be empty, as on the root of a character.
    ModelRenderer& Blob(float radius);

    void Draw(DrawList& list) const override;
};

}  // namespace engine
