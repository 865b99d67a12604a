#pragma once

namespace foundation {
class AdCard;
class InternetCheck;
class QuitQuestion;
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
/// Asks before Escape ends the game. Lasts for the whole run too.
foundation::QuitQuestion& BuildQuitQuestion();

}  // namespace content
