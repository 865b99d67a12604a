#pragma once

#include "foundation/core/Singleton.h"
#include "hotel/Forward.h"

namespace hotel {

/// Presents a new feature on the display, and holds the player still until that is closed. The scene may leave it out,
/// or any of its lists.
class Introductions : public foundation::MoskSingleton<Introductions> {
public:
    /// What each introduction shows. They are hidden for it.
    Refs<Object> objTutSkin;
    Refs<Object> objTutCompass;
    Refs<Object> objTutMap;
    /// Any of these closes the introduction that is showing.
    Refs<engine::Button> closeButtons;

    void TutSkin() { Present(objTutSkin); }
    void TutCompass() { Present(objTutCompass); }
    /// Waits until the camera has shown the zone that brings it.
    void TutMap();
    void Close();
    bool IsShowing() const { return !showing.empty(); }

private:
    void OnCreateInstance() override;
    void OnUpdate() override;

    void Present(const Refs<Object>& objects);

    Refs<Object> showing;
};

}  // namespace hotel
