#pragma once

#include <span>

#include "content/art/sounds/Score.h"

/// The signal processing behind a Score.
namespace content::sounds {

using Frames = std::span<engine::AudioClip::Frame>;

/// Adds the note to the frames, wrapping around their end.
void MixNote(Frames frames, const Note& note);

/// Adds the echoes of a small, soft room. A loop begins with the echoes of its own end.
void AddReverb(Frames frames, float amount, bool isLoop);

/// Brings the end down to silence.
void FadeOut(Frames frames);

void Normalise(Frames frames, float peak);

}  // namespace content::sounds
