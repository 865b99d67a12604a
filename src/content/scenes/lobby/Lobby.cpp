/*
 * Assembles the lobby scene. FurnishLobby returns the places where guests can spend their time,
 * and one guest is made for each, starting out in the street. Staff, player, saved game and
 * settings popup follow.
 */
#include "content/scenes/lobby/Lobby.h"

#include "content/art/characters/Looks.h"
#include "content/art/characters/Props.h"
#include "content/art/widgets/Widgets.h"
#include "content/scenes/shared/Commons.h"
#include "content/scenes/shared/PlayerRig.h"
#include "content/scenes/shared/SettingsPopup.h"
#include "engine/timing/Random.h"
#include "foundation/save/SaveGame.h"

namespace content {
namespace {

using engine::Object;

/// Opens the shared files. A lobby has no rooms, so a new player's record is one bare hotel.
class LobbyReader : public engine::Component {
    void OnCreate() override {
        foundation::SaveGame::Instance()->LoadJson([] {
            foundation::UserJson user;
            user.hotelList.emplace_back().isOpened = 1;
            return user;
        });
    }
};

}  // namespace

void BuildLobby() {
    Object& lobby = Object::Create("Lobby");
    const std::vector<LobbyPlace> places = FurnishLobby(lobby);
    for (std::size_t i = 0; i < places.size(); ++i) {
        // Men and women alternate, and neighbours share an index into their casts: guests 6 and 7
        // both take look 3, wrapped to the size of the cast.
        const auto cast = i % 2 ? looks::FemaleGuests() : looks::MaleGuests();
        // Even guests start on the +x side and odd ones on the other, further out as i grows: 1,
        // -1.6, 2.2 and so on to -12.4 for the twentieth, still inside the fence at 14.
        const Vec3 street{(i % 2 ? -1.0f : 1.0f) * (1.0f + 0.6f * float(i)), 0, engine::Random::Range(13.2f, 14.8f)};
        auto& guest = LobbyGuest::Build(lobby.AddChild("Guest", street), cast[i / 2 % cast.size()]);
        // Must be set before the guest's first frame, when its routine starts and reads it.
        guest.place = places[i];
        guest.staySeconds = engine::Random::Range(15.0f, 45.0f);
    }
    CharacterRig::Build(lobby.AddChild("Receptionist", {0.8f, 0, -5.6f}), looks::Receptionist(1),
                        controllers::Receptionist());
    CharacterRig::Build(lobby.AddChild("Cleaner", {-3.2f, 0, -5.8f}, 20), looks::Cleaner(1),
                        controllers::Looping(clips::Clean()))
        .Hold(props::Mop());

    BuildPlayer({0, 0, 3});
    BuildModeCommons();
    Object& saves = Object::Create("Saves");
    // Goes on before the reader, which asks for the SaveGame instance as soon as it is created.
    saves.Add<foundation::SaveGame>();
    saves.Add<LobbyReader>();

    Object& display = widgets::AddScreen("Display");
    const auto settings =
        widgets::AddSideButton(display, "Settings", widgets::TopRight(-110, -130), icons::Gear(), widgets::Tone::Blue);
    settings.button.Self().Add<foundation::popup::BaseButton>();
    BuildSettingsPopup(display, settings.button);
}

}  // namespace content
