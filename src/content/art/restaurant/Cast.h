#pragma once

#include "content/art/characters/Controllers.h"
#include "content/art/characters/Look.h"

/// The restaurant's people: how they look, and which clip they play for which parameters.
namespace content::cast {

Look Host();
Look Barman();
Look Pianist();
Look Acrobat();
// Each of these comes in two.
Look Waiter(int id);
Look Cleaner(int id);
Look Cook(int id);

/// Bools "Walk", "isSitting", "Eat" and "isDance"; floats "idSit", "idEat", "pee" and "idDance". He sits down where he
/// stands, and at the bar the scene raises him onto the stool.
controllers::Shared Gentleman();
/// Bools "Walk", "isSitting", "Eat" and "isCheer"; floats "idSit", "idEat" and "pee". She takes a chair where she
/// stands, and a sofa, which "pee" marks, from in front of it.
controllers::Shared Lady();
/// Bool "IsWalk" and float "WithBox".
controllers::Shared Waiting();
/// Bool "Walk" and float "WithBox". While idle he shakes what is in his right hand.
controllers::Shared Bartending();
/// Stirs with what is in the right hand.
controllers::Shared Cooking();
controllers::Shared PlayingPiano();

}  // namespace content::cast
