#pragma once

namespace content {

/// The scene "Game".
void BuildHotel();

}  // namespace content
