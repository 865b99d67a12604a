/*
 * Builds the introductions that point the player to a newly opened feature: the wardrobe, the
 * compass and the map. Each is a hidden group with a dimmer, a speech, a "Got it" button and a
 * copy of the feature's opener with a tapping hand on it. The copy is needed because the dimmer
 * covers the real opener. StandIn keeps it over the real one and forwards taps to it. The
 * controller receives the groups and one common list of close buttons.
 */
#include "hotel/tutorial/Introductions.h"
#include "content/art/characters/Looks.h"
#include "content/art/hints/Hands.h"
#include "content/art/hints/Speech.h"
#include "content/art/widgets/Widgets.h"
#include "content/scenes/hotel/display/Parts.h"

namespace content::hotelscene {
namespace {

using namespace widgets;

/// Lies over an opener that the dimmer covers, wherever its column has put it, and passes a tap on to it.
class StandIn : public engine::Component {
public:
    explicit StandIn(Button& opener) : opener(opener) {}

private:
    void OnCreate() override {
        // Afterwards: the introduction must let go of the avatar before the opener's panel takes it.
        Self().GetInChildren<Button>()->clicked.Connect(
            *this, [this] { Invoke("Tap", 0, [this] { opener->clicked.Emit(); }); });
    }
    // The place is copied again at each late update, so the copy stays on the opener even when its
    // column shifts.
    void OnLateUpdate() override { Self().SetPosition(opener->Position()); }

    engine::Ref<Button> opener;
};

Object& AddIntroduction(hotel::Introductions& introductions, std::string name, Button& opener, Tone tone,
                        std::string_view words) {
    Object& root = AddGroup(introductions.Self(), std::move(name));
    root.SetActive(false);
    FadeIn(AddDimmer(root, 0.6f).Self());
    hints::AddSpeech(root, "Speech", At(0, -120), looks::Receptionist(2), words);
    // Both this button and the copied opener go into the close list, so either of them ends the
    // introduction. The copy also passes its tap on. Three introductions with two buttons each put
    // six entries in the list.
    introductions.closeButtons.emplace_back(AddButton(root, "GotIt", At(0, -360), "👍 Got it"));

    Object& standIn = AddGroup(root, "StandIn", At(0, 0));
    // The picture is taken from the real opener, so the copy matches it without naming the icon
    // twice. The opener must have a child called "Icon" with an image.
    const Sprite icon = opener.Self().Child("Icon").Require<Image>().sprite;
    introductions.closeButtons.emplace_back(AddSideButton(standIn, "Feature", {}, icon, tone).button);
    // It reaches in from the middle of the screen.
    const float tilt = opener.Position().x < 0 ? 35.0f : -50.0f;
    // An opener left of x = 0 gives a tilt of 35 degrees, any other -50. The side is read once,
    // while building, unlike the position.
    hints::AddTappingHand(standIn, "Hand", At(0, 0)).SetLocalEuler({0, 0, tilt});
    // This comes last because OnCreate looks for a button among the children, and the copied one
    // has to be there by then.
    standIn.Add<StandIn>(opener);
    return root;
}

}  // namespace

void BuildIntroductions(const Display& display) {
    auto& introductions = AddGroup(display.panels, "Introductions").Add<hotel::Introductions>();
    introductions.objTutSkin = {AddIntroduction(introductions, "SkinIntroduction", display.openers.skins, Tone::Blue,
                                                "Your wardrobe is open! Tap here any time for a new look.")};
    introductions.objTutCompass = {AddIntroduction(introductions, "CompassIntroduction", display.openers.compass,
                                                   Tone::Green, "Lost? Tap the compass to see what you can buy next.")};
    introductions.objTutMap = {AddIntroduction(introductions, "MapIntroduction", display.openers.pool, Tone::Green,
                                               "The pool is open! So are the lift and the map, left of the lobby.")};
}

}  // namespace content::hotelscene
