#pragma once

namespace content {

/// The scene "Pool": the pool and spa on its island.
void BuildPool();

}  // namespace content
