#pragma once

#include "foundation/core/Singleton.h"
#include "pool/state/Saved.h"

namespace pool {

/// The annex's camera moves. It sits on the follow camera's object, and the avatar is held during each.
class CameraTutorial : public foundation::MoskSingleton<CameraTutorial> {
public:
    /// Follows the target from lower down, until MoveBack.
    void MoveCloser(Object& target);
    void MoveBack();
    /// The same for a second at each, in turn.
    Routine Tour(Refs<Object> targets);
    /// Glides there, stays for a second, and returns to the avatar.
    void Pan(Vec3 place);

private:
    void Zoom(int change);

    /// Moves may overlap, and each undoes only its own.
    int zooms = 0;
};

/// Pans to the desk on the player's first visit.
class TutorialManager : public Component, public Saved {
public:
    Ref<Object> receptionDesk;

    void Restore() override {}
    void SaveData() const override;

private:
    void OnFirstFrame() override;
    Routine Intro() const;
};

}  // namespace pool
