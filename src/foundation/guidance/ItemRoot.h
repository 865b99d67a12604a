#pragma once

#include "engine/scene/Component.h"

namespace foundation {

/// Marks the child of a character that holds the item it carries.
class ItemRoot : public engine::Component {};

}  // namespace foundation
