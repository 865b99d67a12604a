#pragma once

namespace foundation {
class FXManager;
}

namespace content {

/// All that the hotel, the restaurant and the pool have in common besides the player: the services, the effects, the
/// interstitial countdown and the connectivity overlay.
void BuildModeCommons();

/// The services that last the whole run: audio, the remote flag, ads with their card, and push messaging. The start-up
/// scene builds them, so elsewhere this does nothing, unless a test or a tool has begun in that scene.
void BuildServices();

/// With every shared template. A mode adds its guidance arrows and `starExp`.
foundation::FXManager& BuildEffects();

}  // namespace content
