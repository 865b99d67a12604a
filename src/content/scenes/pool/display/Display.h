#pragma once

namespace content::poolscene {

struct PoolWorld;

/// The pool's heads-up display, its panels and its tutorial.
void BuildDisplay(const PoolWorld& world);

}  // namespace content::poolscene
