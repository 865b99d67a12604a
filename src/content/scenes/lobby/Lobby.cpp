#include "content/scenes/lobby/Lobby.h"

#include "content/art/characters/Looks.h"
#include "content/art/characters/Props.h"
#include "engine/render/Camera.h"
#include "engine/timing/Random.h"

namespace content {
using engine::Object;

void BuildLobby() {
    Object& lobby = Object::Create("Lobby");
    const std::vector<LobbyPlace> places = FurnishLobby(lobby);
    for (std::size_t i = 0; i < places.size(); ++i) {
        const auto cast = i % 2 ? looks::FemaleGuests() : looks::MaleGuests();
        const Vec3 street{(i % 2 ? -1.0f : 1.0f) * (1.0f + 0.6f * float(i)), 0, engine::Random::Range(13.2f, 14.8f)};
        auto& guest = LobbyGuest::Build(lobby.AddChild("Guest", street), cast[i / 2 % cast.size()]);
        guest.place = places[i];
        guest.staySeconds = engine::Random::Range(15.0f, 45.0f);
    }
    CharacterRig::Build(lobby.AddChild("Receptionist", {0.8f, 0, -5.6f}), looks::Receptionist(1),
                        controllers::Receptionist());
    CharacterRig::Build(lobby.AddChild("Cleaner", {-3.2f, 0, -5.8f}, 20), looks::Cleaner(1),
                        controllers::Looping(clips::Clean()))
        .Hold(props::Mop());
    Object& camera = lobby.AddChild("Camera", {0, 28.4f, 22.2f});
    camera.LookAt({0, 0, 0});
    camera.Add<engine::Camera>();
}

}  // namespace content
