#pragma once

namespace engine {

/// Whether the current context draws on the processor, where every pixel and every sample counts.
bool IsSoftwareDriver();

}  // namespace engine
