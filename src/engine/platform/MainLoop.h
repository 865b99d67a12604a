#pragma once

namespace engine {

class Engine;
class Renderer;
class Window;

/// Steps and draws a started engine in real time until the player, the system or the game asks to quit. The engine
/// gets its quit call however the loop ends, so that a failure in drawing loses no progress.
void RunMainLoop(Engine& game, Window& window, Renderer& renderer);

}  // namespace engine
