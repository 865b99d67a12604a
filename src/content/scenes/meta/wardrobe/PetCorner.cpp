#include <fmt/format.h>

#include "content/art/wardrobe/GachaProps.h"
#include "content/art/wardrobe/Pets.h"
#include "content/scenes/meta/wardrobe/Pages.h"
#include "content/scenes/meta/wardrobe/Showcase.h"
#include "content/scenes/meta/wardrobe/Wardrobe.h"
#include "content/scenes/shared/PlayerRig.h"
#include "engine/animation/Animator.h"
#include "engine/navigation/NavAgent.h"
#include "engine/render/ModelRenderer.h"
#include "meta/pets/PetManager.h"
#include "meta/pets/UIChoosePetManager.h"

namespace content::metascene {

void AddPetFollower(const PlayerRig& player) {
    Object& follower = Object::Create("Pet", player.object.Position() + Vec3(0.15f, 0, 1.3f));
    // Larger than life, to read from the high camera.
    follower.SetLocalScale(1.2f);
    auto& agent = follower.Add<engine::NavAgent>();
    // A little faster than an avatar with most of its abilities, and never under its feet.
    agent.speed = 8;
    agent.stoppingDistance = 0.2f;
    // It keeps to the avatar's heel, which runs past it rather than round it.
    agent.bodyRadius = 0;

    auto& manager = follower.Add<meta::PetManager>();
    manager.followTarget = player.object;
    for (int id = 0; id < wardrobe::kPetCount; ++id) {
        manager.pets.emplace_back(wardrobe::BuildPet(follower.AddChild(std::string(wardrobe::PetName(id))), id));
    }
}

void BuildPetPopup(Object& panels, Button& opener) {
    const auto [pets, body, popup] =
        AddFramed<meta::UIChoosePetManager>(panels, "Pets", "Pets", {980, 720}, Tone::Green);
    Opens(opener, pets);
    AddNote(body, Top(0, -34, 800, 60), "Who comes along today?", 44);

    constexpr std::array<Tone, wardrobe::kPetCount> kTones{Tone::Green, Tone::Pink, Tone::Blue};
    Object& row = AddRow(body, Bottom(0, 225), 22);
    for (int id = 0; id < wardrobe::kPetCount; ++id) {
        Object& card = AddCard(row, fmt::format("Pet{}", id), Sized(282, 430), kTones[id]);
        Object& stage = AddShowcase(card, "Picture", Top(0, -176, 274, 330), {-0.32f, 0.95f, 16}).stage;
        stage.AddChild("Pedestal")
            .Add<engine::ModelRenderer>(wardrobe::Pedestal(0.42f, ShadesOf(kTones[id]).main))
            .Moving();
        // Each at its own pace, or they would wag in unison.
        wardrobe::BuildPet(stage.AddChild("Pet", {}, 28), id).speed = 0.85f + 0.15f * static_cast<float>(id);
        AddLabel(card, Bottom(0, 58, 240, 64), wardrobe::PetName(id), 50);
        pets.buttons.push_back({card.Add<Button>(), AddChosenMark(card)});
    }
}

}  // namespace content::metascene
