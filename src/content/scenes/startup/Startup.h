#pragma once

namespace content {

/// The scene in which the program starts: the lasting services, and the loading bar before the hotel's front.
void BuildStartup();

}  // namespace content
