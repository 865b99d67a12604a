/*
 * Shows one introduction at a time and holds the player until it closes. Present opens a list of
 * objects and Close undoes that. The list in showing is the state they share: while it is filled,
 * OnUpdate renews the hold.
 */
#include "hotel/tutorial/Introductions.h"

#include <utility>

#include "engine/storage/Prefs.h"
#include "engine/ui/Button.h"
#include "foundation/core/ModeDisplay.h"
#include "foundation/player/Avatar.h"
#include "hotel/display/UIManager.h"
#include "hotel/tutorial/ToiletLesson.h"

namespace hotel {
namespace {

constexpr float kZoneTourSeconds = 4;

void MakeWay(bool forIntroduction) {
    if (const auto display = foundation::ModeDisplay::Current()) display->ShowTopBar(!forIntroduction);
    if (const auto lesson = ToiletLesson::Instance()) lesson->pauseTutoilet = forIntroduction;
}

}  // namespace

void Introductions::OnCreateInstance() {
    for (const auto& objects : {objTutSkin, objTutCompass, objTutMap}) SetShown(objects, false);
    for (const auto& button : closeButtons) button->clicked.Connect(this, &Introductions::Close);
}

void Introductions::TutMap() {
    Invoke("TutMap", kZoneTourSeconds, [this] { Present(objTutMap); });
}

void Introductions::Present(const Refs<Object>& objects) {
    if (objects.empty()) return;
    // Closed first, because Close may free the player, which has to come before the stop below.
    Close();
    showing = objects;
    SetShown(showing, true);
    MakeWay(true);
    foundation::StopAvatar();
}

void Introductions::OnUpdate() {
    // A panel that closes meanwhile would free it.
    if (IsShowing()) foundation::StopAvatar();
}

void Introductions::Close() {
    if (!IsShowing()) return;
    // The skin introduction is the only one recorded here as seen.
    if (showing == objTutSkin) engine::Prefs::SaveInt("TutSkin", 1);
    SetShown(std::exchange(showing, {}), false);
    MakeWay(false);
    const auto panels = UIManager::Current();
    // While a panel is open the player stays held.
    if (!panels || !panels->CheckHasUIOpen()) foundation::FreeAvatar();
}

}  // namespace hotel
