/*
 * Constant travel cards, each tying a scene's name to its texts, a model builder and a colour
 * tone. The texts and tone are read as they stand, while the image is made on request by Picture
 * from the card's builder.
 */
#pragma once

#include "content/art/hotel/HotelFront.h"
#include "content/art/island/Landmarks.h"
#include "content/art/island/Voyagers.h"
#include "content/art/widgets/Theme.h"

/// How the travel panels present each place.
namespace content::destinations {

struct Destination {
    /// Empty for a card that leads nowhere.
    const char* scene;
    const char* title;
    const char* words;
    // Holds a builder and not a finished model, so the cards can be compile-time constants.
    Model (*model)();
    widgets::Tone tone;

    // Runs the builder anew on each call and keeps nothing, so hold on to the result if it is
    // needed often.
    engine::Sprite Picture() const { return engine::Sprite::Thumbnail(model(), 18, 28); }
};

inline constexpr Destination kHotel{"Game", "Hotel", "Guests are waiting for their keys.", HotelFront,
                                    widgets::Tone::Pink};
inline constexpr Destination kIsland{"Island", "Island", "See all that you run from above.", landmarks::Islet,
                                     widgets::Tone::Green};
inline constexpr Destination kRestaurant{"Restaurant", "Restaurant", "Full plates, cold beer and a show.",
                                         landmarks::Restaurant, widgets::Tone::Orange};
inline constexpr Destination kPool{"Pool", "Pool & Spa", "Sunbeds, saunas and mud baths.", landmarks::Pool,
                                   widgets::Tone::Blue};
inline constexpr Destination kOpenSea{"", "The open sea", "The map ends here. Turn round for the hotel!",
                                      voyagers::Ferry, widgets::Tone::Purple};

}  // namespace content::destinations
