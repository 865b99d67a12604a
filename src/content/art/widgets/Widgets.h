#pragma once

// The whole kit, for the files that build panels:
//
//     using namespace content::widgets;
//     const Popup shop = AddPopup(screen, "Shop", "Gem shop", {900, 1000});
//     AddPrize(shop.body, Top(0, -200), icons::Gem());
//     AddNote(shop.body, At(0, -60, 700, 110), "A handful of gems, on the house!");
//     panel.freeButton = AddButton(shop.body, "Free", Bottom(0, 90), "<ad>Free", Tone::Blue);

#include "content/art/widgets/Buttons.h"
#include "content/art/widgets/Icons.h"
#include "content/art/widgets/Labels.h"
#include "content/art/widgets/Lists.h"
#include "content/art/widgets/Meters.h"
#include "content/art/widgets/Motion.h"
#include "content/art/widgets/Panels.h"
#include "content/art/widgets/WorldSigns.h"
