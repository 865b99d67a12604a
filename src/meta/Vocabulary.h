#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace engine {
class Button;
class Image;
class Text;
class TextInput;
}  // namespace engine

/// The few engine names that every panel's header uses.
namespace meta {

using engine::Component;
using engine::Object;
using engine::Ref;

}  // namespace meta
