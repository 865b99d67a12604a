#pragma once

#include "content/art/characters/Look.h"
#include "content/art/widgets/Labels.h"

namespace content::hints {

struct Speech {
    /// Pops in whenever it is shown.
    engine::Object& root;
    engine::Object& bubble;
    engine::Text& text;
};
/// A figure who says something in a bubble beside them, 1000 by 300. It lets the pointer through.
Speech AddSpeech(engine::Object& parent, std::string name, const engine::Place& place, const Look& speaker,
                 std::string_view words = {});

/// For a mode's advice on its display: under the top bar and between the side columns. The foot of the screen is
/// where the queue to the desk comes in, which the player is so often asked to serve.
engine::Place UnderTopBar();
/// Where the advice goes while it would hide what it speaks of under the top bar.
engine::Place AboveFoot();

}  // namespace content::hints
