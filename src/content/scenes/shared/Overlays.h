#pragma once

namespace foundation {
class AdCard;
class InternetCheck;
class UIInterManager;
}  // namespace foundation

/// What can come between the player and any scene. Commons.h builds them all.
namespace content {

foundation::AdCard& BuildAdCard();
foundation::UIInterManager& BuildInterstitialCountdown();
foundation::InternetCheck& BuildConnectivityOverlay();

}  // namespace content
