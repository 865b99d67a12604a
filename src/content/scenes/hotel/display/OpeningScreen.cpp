/*
 * Builds the screen shown while the hotel opens: a backdrop, a bellhop's portrait, a line of text
 * and a progress bar. The bar and the whole screen are handed to the HUD, since nothing here hides
 * them again.
 */
#include "content/art/characters/CharacterRig.h"
#include "content/art/characters/Looks.h"
#include "content/art/widgets/Widgets.h"
#include "content/scenes/hotel/display/Parts.h"
#include "foundation/ui/TimedFill.h"
#include "hotel/display/CanvasUiManager.h"

namespace content::hotelscene {

using namespace widgets;

void BuildOpeningScreen(const Display& display) {
    Object& screen = AddGroup(display.panels, "Opening");
    const Shades shades = ShadesOf(Tone::Blue);
    AddBackdrop(screen, shades.light, shades.dark);
    AddPrize(screen, At(0, 160, 420, 420), Sprite::Thumbnail(FigureModel(looks::Bellhop())));
    AddLabel(screen, At(0, -230, 900, 100), "Opening the doors...", 64);

    // The ImageFill goes on the bar's moving part, not on its frame.
    auto& bar = AddBar(screen, "Bar", At(0, -350, 720, 68), Tone::Yellow).fill.Self().Add<foundation::ImageFill>();
    bar.timeFill = 1;
    display.hud.openingBar = bar;
    display.hud.openingScreen = screen;
}

}  // namespace content::hotelscene
