#pragma once

#include <string_view>

namespace engine {
class Animator;
class Object;
}  // namespace engine

/// The animals that follow the player. Each is about 0.7 m high and faces +z.
namespace content::wardrobe {

inline constexpr int kPetCount = 3;

std::string_view PetName(int idPet);

/// Grows the pet's bones under `object`, and returns the animator that it adds there. It has the bool "isWalking".
engine::Animator& BuildPet(engine::Object& object, int idPet);

}  // namespace content::wardrobe
