#pragma once

/// The drone puzzle's three scenes.
namespace content {

void BuildPuzzleLoading();
void BuildPuzzleHome();
void BuildPuzzleGameplay();

}  // namespace content
