#include "app/StartFailure.h"

#include <unistd.h>

#include "engine/Log.h"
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
    engine::ShowErrorBox(hadStarted ? "Bellhop has stopped" : "Bellhop cannot start", error.what());
}

}  // namespace app
