/*
 * Sets up a small scene's services, music and clicking screen, and a button that loads the hotel's
 * scene "Game".
 */
#include "content/scenes/shared/Outing.h"

#include "content/scenes/shared/Commons.h"
#include "content/scenes/shared/PanelFrame.h"
#include "engine/scene/Scenes.h"
#include "foundation/audio/AudioMainManager.h"

namespace content {

engine::Object& BuildOutingScreen(std::string name) {
    // Must come first: the next line uses the audio manager's instance without a check.
    BuildServices();
    foundation::AudioMainManager::Instance()->ResumeMusic();
    engine::Object& screen = widgets::AddScreen(std::move(name));
    // Buttons added to the screen afterwards, such as "Back", still get their sound, because the
    // search waits until the scene is built.
    AddClickSounds(screen);
    return screen;
}

void AddWayHome(engine::Object& screen) {
    engine::Button& back = widgets::AddButton(screen, "Back", widgets::Bottom(0, 130, 560, 150), "🏨 Back to hotel");
    back.clicked.Connect(back, [] { engine::Scenes::Load("Game"); });
}

}  // namespace content
