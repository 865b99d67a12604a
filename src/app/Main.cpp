/*
 * Starts the game: the command line is parsed, a data folder is chosen, and Play brings up the
 * lock, log, window, renderer, engine, online services and sound before it enters the main loop.
 * Main owns the option strings and the `started` flag, which the lambdas share by reference, so
 * they must live until Run returns. An exception out of Play ends the start or the game, and the
 * flag tells ShowFailure which of the two it was.
 */
#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <random>

#include "app/Folders.h"
#include "app/StartFailure.h"
#include "app/WindowIcon.h"
#include "content/scenes/Catalogue.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/audio/Audio.h"
#include "engine/platform/CommandLine.h"
#include "engine/platform/EventPump.h"
#include "engine/platform/InstanceLock.h"
#include "engine/platform/MainLoop.h"
#include "engine/platform/Window.h"
#include "engine/render/Renderer.h"
#include "engine/render/gl/Driver.h"
#include "online/Services.h"
#include "online/http/WebAddress.h"

namespace app {
namespace {

/// What the log file starts with, for a bug report. It would only crowd a terminal.
template <class... Args>
void Note(fmt::format_string<Args...> format, Args&&... args) {
    engine::log::WriteToFile(engine::log::Level::Info, fmt::vformat(format, fmt::make_format_args(args...)));
}

/// Whatever can fail comes before the engine, which is the first to touch the player's files.
void Play(const std::string& dataDir, const std::string& server, bool& started) {
    engine::EventPump::CatchQuitSignals();
    const std::string assetDir = engine::Application::LocateAssets();
    CheckDataFiles(assetDir);
    engine::InstanceLock lock(dataDir);
    // Only the copy that holds the folder may set its last log aside.
    engine::log::CopyToFile(dataDir + "/bellhop.log");
    Note("Bellhop {}: data in {}, shipped files in {}", engine::Application::Version(), dataDir, assetDir);
    engine::Window window("Bellhop", dataDir + "/window.json");
    window.SetIcon(WindowIcon());
    engine::Renderer renderer;
    Note("{}", window.Describe());
    Note("OpenGL: {}", engine::DriverName());

    // The engine is given the window's address, so the window must outlive it. Locals are
    // destroyed in reverse order: the engine goes first, then the renderer, the window and, after
    // them, the lock on the data folder.
    engine::Engine game({.dataDir = dataDir,
                         .assetDir = assetDir,
                         .scenes = content::SceneCatalogue(),
                         .seed = std::random_device()(),
                         .screenSize = window.PixelSize(),
                         .device = &window});
    // Made now, so that a faulty address in the settings stops the start.
    online::Services& services = online::Services::Get();
    if (!server.empty()) services.UseServer(server);
    engine::Audio::Get().OpenSpeaker();
    Note("Sound driver: {}", engine::Audio::Get().DriverName());
    game.Start(content::kFirstScene);
    // Set only once the first scene has started: a throw from a line above still counts as a
    // failed start. It is a reference because Play cannot return a value when it throws.
    started = true;
    engine::RunMainLoop(game, window, renderer, lock);
}

int Main(int argc, char** argv) {
    engine::CommandLine command("bellhop", "Run a hotel, a restaurant and a spa with one finger.");
    CLI::App& options = command.Options();
    std::string dataDir;
    // CLI11 takes an empty string from a check as success and any other as the error text.
    options.add_option("--data-dir", dataDir, "Keep saves and preferences here instead of in $XDG_DATA_HOME/bellhop")
        ->type_name("DIR")
        ->check([](const std::string& value) { return value.empty() ? "the folder's name is empty" : ""; });
    std::string server;
    options.add_option("--server", server, "Share the leaderboard and the lobby through this bellhop-server")
        ->type_name("URL")
        ->check([](const std::string& value) {
            return online::WebAddress::Parse(value) ? "" : fmt::format("expected {}", online::WebAddress::kForm);
        });
    command.AddVersion("Bellhop");
    bool started = false;
    command.ShowFailuresWith([&](const std::exception& error) { ShowFailure(error, started); });
    return command.Run(argc, argv, [&] {
        // Both strings are read in here because CLI11 fills them only while it parses.
        Play(ChooseDataDir(dataDir), server, started);
        return 0;
    });
}

}  // namespace
}  // namespace app

int main(int argc, char** argv) { return app::Main(argc, argv); }
