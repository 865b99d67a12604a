#pragma once

#include "content/art/characters/CharacterRig.h"

namespace engine {
class NavAgent;
}

namespace content {

/// Somewhere to stand, which way to face there, and what to do.
struct LobbyPlace {
    enum class Pastime { Wait, Sit, Wave, Dance };

    Vec3 position;
    float yaw = 0;
    Pastime pastime = Pastime::Wait;
};

/// A guest who walks to its place, stays a while, takes a turn outside and comes back.
class LobbyGuest : public engine::Component {
public:
    LobbyPlace place;
    float staySeconds = 20;

    static LobbyGuest& Build(engine::Object& object, const Look& look);
    bool IsAtPlace() const { return atPlace; }

private:
    void OnFirstFrame() override { Start(ComeAndGo()); }
    engine::Routine ComeAndGo();
    engine::Routine WalkTo(Vec3 point);

    engine::Ref<engine::NavAgent> agent;
    engine::Ref<engine::Animator> animator;
    bool atPlace = false;
};

}  // namespace content
