#pragma once

#include <functional>
#include <optional>

#include "playtest/Bot.h"

/// Walks the avatar (the active CharacterController tagged "Player") by dragging the pointer as a joystick.
namespace playtest {

struct WalkOptions {
    /// Near enough to stop, in metres.
    float within = 0.15f;
    /// Ends the walk early, as a success: a panel has opened, the thief is caught.
    std::function<bool()> until;
    /// How long the avatar may be held up (by a camera tour, a locked door) before that is a stall.
    float patience = 15;
    float timeout = 180;
};

/// Takes a route that the capsule fits through, finds a new one when the way changes, and lifts the finger at the end.
/// A goal inside furniture is reached from beside it. Fails, saying where and why, when it can't get there.
void WalkTo(Bot& bot, engine::Vec3 point, const WalkOptions& options = {});
/// Goes to the middle of the object's trigger, or to the object if it has none, and follows it if it moves. The walk
/// also ends when the object is hidden or destroyed on the way, as a pickup is.
void WalkTo(Bot& bot, engine::Object& target, const WalkOptions& options = {});

/// Walks there until something holds the avatar still. When that was an interstitial ad, it closes the ad and walks on;
/// anything else (a camera tour, a panel) ends the walk where it is, for the caller to look at.
void WalkPastAds(Bot& bot, engine::Vec3 point);

/// Whether WalkTo would find a route now.
bool CanWalkTo(Bot& bot, engine::Vec3 point);
bool CanWalkTo(Bot& bot, engine::Object& target);

engine::Object& Avatar(Bot& bot);

/// Somewhere to put the finger down without working a button.
std::optional<engine::Vec2> BareSpot();

}  // namespace playtest
