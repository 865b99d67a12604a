#pragma once

#include "content/art/widgets/Meters.h"

/// Interface that stands in the world. Positions are metres from the parent; inside, a metre is 100 canvas units, and
/// any widget may be added. Each sign's root can be shown, moved and scaled like any other object.
namespace content::widgets {

using engine::Vec3;

/// An empty canvas just above the floor and its rugs.
Object& AddFloorCanvas(Object& parent, std::string name, Vec3 position, Vec2 size);
/// An empty canvas that faces the camera and shows through walls.
Object& AddFloatingCanvas(Object& parent, std::string name, Vec3 position, Vec2 size = {200, 200});
/// An empty upright canvas that faces +z, for lettering on walls and boards. The display's buttons make way for it,
/// as they do for pads and spots.
Object& AddWallCanvas(Object& parent, std::string name, Vec3 position, Vec2 size);

struct PadFace {
    Object& root;
    /// Rises as the price is paid: set its `fillAmount`, which starts at 0.
    Image& fill;
    Image& icon;
    /// Drawn over whoever stands on the pad, like all that its parent holds.
    Text& price;
    /// Along the top edge, for a level or a name. Empty at first.
    Text& caption;
};
/// The square on the floor where the player stands to pay, `side` metres wide. `price` is like "<cash>120".
PadFace AddPadFace(Object& parent, Sprite icon, std::string_view price, float side = 1.9f, Tone tone = Tone::Green);

/// The circle on the floor where the player stands to work, `diameter` metres wide. Its ring fills clockwise.
Dial AddFloorSpot(Object& parent, Vec3 position, Sprite icon, float diameter = 1.3f, Tone tone = Tone::Green);

/// Its object is the root of the sign.
Text& AddFloatingLabel(Object& parent, Vec3 position, std::string_view text, float size = 44);

struct IconBubble {
    Object& root;
    Image& icon;
};
/// A wish or a mood in a speech bubble whose tail points at `position`. It pops in whenever it is shown.
IconBubble AddIconBubble(Object& parent, std::string name, Vec3 position, Sprite icon, float side = 0.9f);

/// A dial that hangs in the air.
Dial AddFloatingDial(Object& parent, std::string name, Vec3 position, Sprite icon, float diameter = 1.0f,
                     Tone tone = Tone::Green);

}  // namespace content::widgets
