#include "engine/render/ModelRenderer.h"

#include "engine/render/DrawList.h"
#include "engine/render/Lighting.h"

namespace engine {
namespace {

/// A contact shadow of radius 1, and a longer one that falls away from the default sun.
Model BuildBlob() {
    const Vec3 away = -Normalized(Flat(Lighting{}.towardSun));
    ModelBuilder blob;
    blob.Shade(away * 0.75f, {0.9f, 2.2f}, 0.6f, 0.8f).Turn(0, glm::degrees(std::atan2(away.x, away.z)), 0);
    blob.Shade(Vec3(0.0f), {0.7f, 0.7f}, 0.7f, 0.7f);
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
    list.Add({&model, pose, tint, LayerBit(), !moving});
    if (blobRadius <= 0.0f) return;
    static const Model blob = BuildBlob();
    const Vec3 scale(blobRadius * glm::length(Vec3(pose[0])));
    list.Add({&blob, Compose(pose[3], Quat(), scale), Color::White().WithAlpha(tint.a), LayerBit()});
}

}  // namespace engine
