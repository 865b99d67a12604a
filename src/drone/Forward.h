#pragma once

#include <string_view>

#include "engine/scene/Component.h"
#include "engine/scene/Signal.h"
#include "engine/scene/Template.h"
#include "foundation/core/Parts.h"
#include "foundation/core/Singleton.h"

namespace engine {
class Animator;
class AudioClip;
class AudioSource;
class Button;
class Rect;
class Text;
}  // namespace engine

/// The drone puzzle: the player's drones must trap the enemies before one of them reaches an end node.
namespace drone {

using engine::Button;
using engine::Component;
using engine::Object;
using engine::Ref;
using engine::Routine;
using engine::Template;
using engine::Text;
using engine::Vec3;
using foundation::QuietSingleton;
using foundation::Refs;

inline constexpr std::string_view kHomeScene = "_Assets_Vespari/Scenes/Home";
inline constexpr std::string_view kGameplayScene = "_Assets_Vespari/Scenes/Gameplay";
inline constexpr std::string_view kHotelScene = "MyAssets/Scene/Game";

/// The loading, home and gameplay scenes.
constexpr bool IsPuzzleScene(int index) { return index >= 5 && index <= 7; }

class GameplayLevel;
class GameplayNode;
class HomeUI;
class UILevel;
class UISettings;

}  // namespace drone
