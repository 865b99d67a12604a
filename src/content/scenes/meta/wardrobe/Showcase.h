#pragma once

#include "content/scenes/shared/PanelFrame.h"

namespace meta {
class RawImageModelManager;
}

/// Live pictures of things in three dimensions, for panels.
namespace content::metascene {

/// What a showcase's camera takes in, in metres above the stage.
struct Framing {
    float bottom = 0;
    float top = 2;
    /// Degrees from above.
    float pitch = 12;
};

struct Showcase {
    Image& picture;
    /// Put things here, facing +z. It is far from the scene, and active only while the picture is showing.
    Object& stage;
};

/// `place` needs a size of its own.
Showcase AddShowcase(Object& parent, std::string name, const Place& place, const Framing& framing);

struct SkinPreview {
    meta::RawImageModelManager& manager;
    Object& stage;
};

/// A figure on a pedestal before turning sunbeams. It wears the skin last named on the bus, and greets the player.
SkinPreview AddSkinPreview(Object& parent, const Place& place, const Framing& framing = {-0.4f, 2.2f});

}  // namespace content::metascene
