/*
 * Finds the shipped files when no folder for them is given, and hands device requests to the
 * device, if there is one.
 */
#include "engine/platform/Application.h"

#include <filesystem>

namespace engine {

Application::Application(std::string dataDir, std::string assetDir, Device* device)
    : dataDir(std::move(dataDir)), assetDir(assetDir.empty() ? LocateAssets() : std::move(assetDir)), device(device) {}

std::string_view Application::Version() { return BELLHOP_VERSION; }

std::string Application::LocateAssets() {
    const std::filesystem::path programs = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    const std::filesystem::path installed = programs.parent_path() / "share/bellhop";
    // The folder beside the executable wins, and is also the answer when neither exists. A program
    // in /opt/x/bin without it gets /opt/x/share/bellhop, if that exists.
    return exists(programs / "assets") || !exists(installed) ? programs / "assets" : installed;
}

void Application::Vibrate(int milliseconds) {
    if (Device* device = Get().device) device->Vibrate(milliseconds);
}

void Application::OpenUrl(const std::string& url) {
    if (Device* device = Get().device) device->OpenUrl(url);
}

void Application::KeepScreenAwake(bool awake) {
    if (Device* device = Get().device) device->KeepScreenAwake(awake);
}

}  // namespace engine
