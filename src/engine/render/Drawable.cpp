/*
 * Enters each enabled drawable in the stage's list and fills the gap with the last one on leaving,
 * so the order is not kept.
 */
#include "engine/render/Drawable.h"

#include "engine/render/Stage.h"

namespace engine {

void Drawable::OnEnable() {
    std::vector<Drawable*>& all = Stage::Get().drawables;
    slot = all.size();
    all.push_back(this);
}

void Drawable::OnDisable() {
    std::vector<Drawable*>& all = Stage::Get().drawables;
    all[slot] = all.back();
    all[slot]->slot = slot;
    all.pop_back();
}

std::uint32_t Drawable::LayerBit() const { return 1u << (Self().layer & 31); }

}  // namespace engine
