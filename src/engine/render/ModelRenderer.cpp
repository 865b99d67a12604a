/*
 * Puts a model into the frame's list at its object's pose, with an optional contact shadow whose
 * model all renderers share. The first item points at the renderer's own model, which must stay
 * until the frame is drawn.
 */
#include "engine/render/ModelRenderer.h"

#include "engine/render/DrawList.h"

namespace engine {
namespace {

/// A contact shadow of radius 1.
Model BuildBlob() {
    ModelBuilder blob;
    blob.Shade(Vec3(0.0f), {0.4f, 0.4f}, 0.8f, 0.6f);
    return blob.Build();
}

}  // namespace

ModelRenderer& ModelRenderer::Moving(bool value) {
    moving = value;
    return *this;
}

ModelRenderer& ModelRenderer::Tint(Color color) {
    tint = color;
    return *this;
}

ModelRenderer& ModelRenderer::Blob(float radius) {
    blobRadius = radius;
    return Moving();
}

void ModelRenderer::Draw(DrawList& list) const {
    const Mat4& pose = Self().LocalToWorld();
    list.Add({&model, pose, tint, LayerBit(), moving ? Casting::Live : Casting::Cached});
    if (blobRadius <= 0.0f) return;
    static const Model blob = BuildBlob();
    // The size follows the object's x scale, so 0.4 at scale 2 gives 0.8; its turn is left out.
    const Vec3 scale(blobRadius * glm::length(Vec3(pose[0])));
    list.Add({&blob, Compose(pose[3], Quat(), scale), Color::White().WithAlpha(tint.a), LayerBit()});
}

}  // namespace engine
