/*
 * Declares the builders that together fill the hotel's display, each adding its part to the shared
 * Display it is given. Those that also take the HotelWorld connect their part to things in the
 * hotel itself.
 */
#pragma once

#include "content/scenes/hotel/display/Display.h"

/// The parts of the hotel's display, one to a file.
namespace content::hotelscene {

void BuildTopBar(const Display& display, const HotelWorld& world);
void BuildItemCountdown(const Display& display);
void BuildZoneMessage(const Display& display);
// Call it after BuildZoneMessage, because it looks up that part's UIMessager under the screen.
void BuildTutorials(const Display& display, const HotelWorld& world);
void BuildIntroductions(const Display& display);

void BuildSocialPanels(const Display& display);
void BuildTravelPanels(const Display& display, const HotelWorld& world);
void BuildGiftPanels(const Display& display);
void BuildOffers(const Display& display);
void BuildFinishPanel(const Display& display);
void BuildItemOffer(const Display& display);
void BuildDesignPicker(const Display& display);
void BuildWardrobePanels(const Display& display, const HotelWorld& world);
void BuildLevelUpPanel(const Display& display);
void BuildOpeningScreen(const Display& display);

}  // namespace content::hotelscene
