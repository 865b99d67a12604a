#pragma once

namespace engine {

class Engine;
class Window;

/// Passes on to the engine what the player does to the window, and the system's requests to end.
class EventPump {
public:
    /// From here on SIGINT, SIGTERM and SIGHUP ask for an orderly quit; call it before anything slow.
    static void CatchQuitSignals();

    EventPump(Window& source, Engine& listener) : window(source), game(listener) {}

    void Pump();
    bool QuitAsked() const;
    /// Minimised, or sent to the background.
    bool Paused() const { return paused; }

private:
    void OnWindowEvent(int event);
    void SetPaused(bool value);

    Window& window;
    Engine& game;
    bool closed = false;
    bool paused = false;
};

}  // namespace engine
