#pragma once

#include <string_view>

#include "engine/ui/Sprite.h"

/// The signs that recur all over the game. Labels show those with a tag in line: "<cash>120", "+5<gem>".
namespace content::icons {

using engine::Sprite;

Sprite Cash();    ///< <cash>
Sprite Gem();     ///< <gem>
Sprite Coin();    ///< <coin>
Sprite Ticket();  ///< <ticket>
Sprite Star();    ///< <star>
Sprite Ad();      ///< <ad>
Sprite Lock();    ///< <lock>
Sprite Clock();   ///< <clock>
Sprite Tick();    ///< <tick>
Sprite Cross();   ///< <cross>
Sprite Plus();    ///< <plus>
/// The green arrow of an upgrade: <up>
Sprite Upgrade();
/// A white arrow that points right, turned anticlockwise by `degrees`: <arrow>
Sprite Arrow(float degrees = 0.0f);
/// The same as a slim chevron, for paging and going back.
Sprite Chevron(float degrees = 0.0f);
Sprite Play();
Sprite Gear();
/// A hand whose finger points up.
Sprite Hand();
/// The red dot that asks for attention.
Sprite Alert();
/// A glow with sunbeams, to turn slowly behind a prize. It is white: tint the image.
Sprite Rays();

/// Any emoji, outlined like the signs above.
Sprite Emoji(std::string_view emoji);

/// The sign for a tag's name, or an empty sprite.
Sprite Named(std::string_view name);

}  // namespace content::icons
