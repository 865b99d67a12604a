#include "app/StartFailure.h"

#include <unistd.h>

#include <csignal>

#include "engine/Log.h"
#include "engine/platform/CommandLine.h"
#include "engine/platform/ErrorBox.h"
#include "engine/platform/InstanceLock.h"
#include "engine/platform/Window.h"

namespace app {

void ShowFailure(const std::exception& error, bool hadStarted) {
    // The console has it already, in the command line's own words.
    engine::log::WriteToFile(engine::log::Level::Error, error.what());

    const auto* claimed = dynamic_cast<const engine::InstanceLock::AlreadyClaimed*>(&error);
    if (claimed && claimed->called) return;
    const bool noGraphics = dynamic_cast<const engine::Window::NoGraphics*>(&error) != nullptr;
    if (!noGraphics && isatty(STDERR_FILENO)) return;
    // Nothing is left to save, so a request to stop may end the box too.
    for (const int number : engine::kStopSignals) std::signal(number, SIG_DFL);
    engine::ShowErrorBox(hadStarted ? "Bellhop has stopped" : "Bellhop cannot start", error.what());
}

}  // namespace app
