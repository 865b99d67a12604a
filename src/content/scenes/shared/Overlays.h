#pragma once

namespace foundation {
class AdCard;
class InternetCheck;
class SaveNotices;
class UIInterManager;
}  // namespace foundation

/// What can come between the player and any scene. Commons.h builds them all.
namespace content {

foundation::AdCard& BuildAdCard();
foundation::UIInterManager& BuildInterstitialCountdown();
foundation::InternetCheck& BuildConnectivityOverlay();
/// Lasts for the whole run, like the AdCard.
foundation::SaveNotices& BuildSaveNotices();

}  // namespace content
