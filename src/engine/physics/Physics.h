#pragma once

#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "engine/Service.h"
#include "engine/physics/Collider.h"

namespace engine {

/// Where a ray first met a collider.
struct RayHit {
    Ref<Collider> collider;
    Vec3 point;
    float distance = 0;
};

/// Knows where every running collider is and makes the trigger calls. Only what has moved is tested again.
class Physics : public Service<Physics> {
public:
    /// Whose way is in question: barriers stop the player but not agents.
    enum class Walker { Agent, Player };

    /// The nearest running collider of any role on the ray.
    static std::optional<RayHit> Raycast(const Ray& ray);

    void Step();

    /// Everything that stands in that walker's way.
    std::vector<Volume> Obstacles(Walker walker) const;
    /// Changes whenever Obstacles may have.
    uint32_t ObstacleRevision(Walker walker) const {
        return solidChanges + (walker == Walker::Player ? barrierChanges : 0);
    }

    /// Calls `visit(collider, volume)`, perhaps more than once, for the solids and barriers near a piece of floor.
    template <class Visit>
    void ForBlockersNear(const FloorRect& rect, Visit visit) const {
        blockers.Near(rect, [&](Collider* collider) { visit(*collider, collider->volume); });
    }
    /// The same for triggers.
    template <class Visit>
    void ForTriggersNear(const FloorRect& rect, Visit visit) const {
        triggers.Near(rect, [&](Collider* collider) { visit(*collider, collider->volume); });
    }

private:
    friend class Collider;

    static constexpr float kCellSize = 2;

    /// The serials of two colliders, lower first. A collider gets a new one each time that it is enabled.
    using Serials = std::pair<uint32_t, uint32_t>;
    struct Contact {
        Serials serials;
        Ref<Collider> first;
        Ref<Collider> second;
    };

    void Add(Collider& collider);
    void Remove(Collider& collider);
    void Place(Collider& collider, const Volume& volume);
    void NoteChange(const Collider& collider);
    FloorGrid<Collider*>& GridOf(const Collider& collider);
    void FollowMoves();
    void ReviewContacts();
    void FindNewContacts(Collider& collider);
    static bool IsCurrent(const Contact& contact);
    static void Deliver(std::vector<Contact>& calls, TriggerPhase phase);

    std::vector<Collider*> colliders;
    FloorGrid<Collider*> triggers{kCellSize};
    FloorGrid<Collider*> blockers{kCellSize};
    std::vector<Collider*> movedTriggers;
    std::map<Serials, Contact> contacts;  // Ordered, so that the calls come in the same order on every run.
    std::vector<Contact> entering;
    std::vector<Contact> staying;
    std::vector<Contact> leaving;
    uint32_t lastSerial = 0;
    uint32_t solidChanges = 0;
    uint32_t barrierChanges = 0;
};

}  // namespace engine
