#pragma once

namespace content {

/// The scene "Tutorial1": a guest house of two rooms in which the hotel's chores are practised once each.
void BuildTutorial();

}  // namespace content
