#pragma once

namespace engine {

class Engine;
class InstanceLock;
class Renderer;
class Window;

/// Steps and draws a started engine in real time until the player, the system or the game asks to quit. The engine
/// gets its quit call however the loop ends, so that a failure in drawing loses no progress. A second start of the
/// game, which the lock hears of, brings the window forward, even while it is minimised.
void RunMainLoop(Engine& game, Window& window, Renderer& renderer, InstanceLock& lock);

}  // namespace engine
