#pragma once

#include <string>

namespace engine {

/// Whether the current context draws on the processor, where every pixel and every sample counts.
bool IsSoftwareDriver();
/// The current context's renderer and version, in the driver's words, for the log.
std::string DriverName();

}  // namespace engine
