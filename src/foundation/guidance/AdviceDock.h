#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/ui/Place.h"
#include "engine/ui/Rect.h"

namespace foundation::guidance {

/// What some words speak of, as the camera shows it: a box on the screen canvas, in canvas units.
struct SeenBounds {
    engine::Vec2 min;
    engine::Vec2 max;

    bool Overlaps(const SeenBounds& other) const;
    float OverlapArea(const SeenBounds& other) const;
};

/// Something that words speak of: a place on the floor, with what stands on it up to `height`.
struct Subject {
    engine::Ref<engine::Object> object;
    float radius = 0.9f;
    float height = 1.0f;
};

/// The subject that a showing marker makes of its place: the ring on the floor and the arrow that bounces above it.
Subject MarkerSubject(engine::Object& marker, bool isSpot);
/// Where the main camera shows it now; nothing when it lies behind the camera.
std::optional<SeenBounds> Seen(const Subject& subject);
/// The window, in canvas units.
SeenBounds WindowBounds();

/// Keeps a tutorial's words clear of what they speak of, in every mode. Each box has its usual place, and another
/// (across the screen) for while the usual one would hide one of its subjects: the markers that show, and whatever the
/// tutorial names. When words appear about something that the camera doesn't show whole and clear of the display's
/// counters and buttons, and the player doesn't steer, the camera glances at it once, so that a player
/// never reads of a desk or a pad that isn't in view. One that the player has seen meanwhile needs no glance.
class AdviceDock : public engine::Component {
public:
    struct Box {
        engine::Ref<engine::Rect> rect;
        engine::Place usual;
        engine::Place instead;
    };
    std::vector<Box> boxes;
    /// Beside the markers: what the words now speak of. Optional.
    std::function<std::vector<Subject>()> subjects;
    /// What of the display stands over the world, in canvas units. Optional.
    std::function<std::vector<SeenBounds>()> covers;

    /// The markers that show, and the named subjects.
    std::vector<Subject> Subjects() const;
    /// Whether the camera shows it whole, in the window and clear of the covers.
    bool IsShownClear(const Subject& subject) const;
    void AddBox(engine::Rect& rect, const engine::Place& usual, const engine::Place& instead);

private:
    /// After the camera has moved, so that the boxes are judged by what this frame shows.
    int Order() const override { return 100; }
    void OnLateUpdate() override;
    void ShowSubjects(const std::vector<Subject>& all);

    std::vector<bool> wasShown;
    std::vector<const engine::Object*> lastSubjects;
    /// What the words that show speak of and the player hasn't seen yet.
    std::vector<engine::Ref<engine::Object>> unseen;
    std::vector<const engine::Object*> glanced;
};

}  // namespace foundation::guidance
