#pragma once

#include <string>
#include <string_view>

#include "engine/Service.h"

namespace engine {

/// What only a real device can do. The window supplies it; a run without one does none of it.
class Device {
public:
    virtual ~Device() = default;
    virtual void Vibrate(int milliseconds) = 0;
    virtual void OpenUrl(const std::string& url) = 0;
    virtual void KeepScreenAwake(bool awake) = 0;
};

/// The running program as the game sees it: its folders, its version and its device.
class Application : public Service<Application> {
public:
    Application(std::string dataDir, std::string assetDir, Device* device);

    static std::string_view Version();
    /// Where the player's files live.
    static const std::string& DataDir() { return Get().dataDir; }
    /// Where the shipped files live.
    static const std::string& AssetDir() { return Get().assetDir; }
    /// Finds the shipped files beside the executable, or under its installation prefix.
    static std::string LocateAssets();

    static void Vibrate(int milliseconds);
    static void OpenUrl(const std::string& url);
    static void KeepScreenAwake(bool awake);
    /// Caps the drawing rate; logic steps at 60 Hz regardless.
    static void SetTargetFrameRate(int rate) { Get().targetFrameRate = rate; }
    static int TargetFrameRate() { return Get().targetFrameRate; }

    /// Asks the main loop to end after this step.
    static void Quit() { Get().quitRequested = true; }
    static bool QuitRequested() { return Get().quitRequested; }

private:
    std::string dataDir;
    std::string assetDir;
    Device* device;
    int targetFrameRate = 60;
    bool quitRequested = false;
};

}  // namespace engine
