/*
 * Tracks where colliders are and tells objects when their triggers begin, go on or cease to
 * overlap. Place() keeps each collider's volume and grid cells current and lists the triggers that
 * moved. Step() sorts the known contacts into leaving and staying, looks for new ones around the
 * moved triggers only, and then delivers the calls. Contacts are known by the serials of their two
 * colliders, which change with each enabling.
 */
#include "engine/physics/Physics.h"

namespace engine {
namespace {

constexpr float kHeadHeight = 1.5f;  // A lintel or a sign above this is in nobody's way.

}  // namespace

void Physics::Add(Collider& collider) {
    collider.serial = ++lastSerial;
    // An empty block, so that Place() has nothing to take out of the grid and is sure to insert.
    collider.cells = {};
    collider.poseRevision = collider.Self().PoseRevision();
    colliders.push_back(&collider);
    Place(collider, collider.WorldVolume());
}

void Physics::Remove(Collider& collider) {
    GridOf(collider).Remove(collider.cells, &collider);
    std::erase(colliders, &collider);
    if (std::exchange(collider.moved, false)) std::erase(movedTriggers, &collider);
    // Contacts that hold the old serial no longer count as current, so they are dropped without an
    // exit.
    collider.serial = 0;
    NoteChange(collider);
}

FloorGrid<Collider*>& Physics::GridOf(const Collider& collider) {
    return collider.role == Collider::Role::Trigger ? triggers : blockers;
}

void Physics::Place(Collider& collider, const Volume& volume) {
    collider.volume = volume;
    auto& grid = GridOf(collider);
    if (const auto cells = grid.CellsUnder(volume.Bounds()); cells != collider.cells) {
        grid.Remove(collider.cells, &collider);
        grid.Insert(cells, &collider);
        collider.cells = cells;
    }
    // The flag keeps a trigger from being listed twice, however often it is placed before the next
    // step.
    if (collider.role == Collider::Role::Trigger && !std::exchange(collider.moved, true)) {
        movedTriggers.push_back(&collider);
    }
    NoteChange(collider);
}

void Physics::NoteChange(const Collider& collider) {
    if (collider.role == Collider::Role::Solid) ++solidChanges;
    if (collider.role == Collider::Role::Barrier) ++barrierChanges;
}

void Physics::FollowMoves() {
    for (Collider* collider : colliders) {
        const uint32_t revision = collider->Self().PoseRevision();
        if (revision == collider->poseRevision && !collider->resized) continue;
        collider->poseRevision = revision;
        collider->resized = false;
        // A new pose that leaves the volume equal isn't noted as a change.
        if (const Volume volume = collider->WorldVolume(); volume != collider->volume) Place(*collider, volume);
    }
}

void Physics::Step() {
    FollowMoves();
    // Triggers that moved while time stands still remain listed, and are sensed once it runs
    // again.
    if (Time::Delta() == 0) return;

    // Goes before the search, or a contact found in this step would get its stay along with its
    // enter.
    ReviewContacts();
    for (Collider* collider : movedTriggers) FindNewContacts(*collider);
    // Cleared after both passes have used the flags but before delivery, because a handler may
    // enable a trigger, which must stay listed for the next step.
    for (Collider* collider : movedTriggers) collider->moved = false;
    movedTriggers.clear();

    // Exits first: whoever steps from one volume into the next ends up inside.
    Deliver(leaving, TriggerPhase::Exit);
    Deliver(entering, TriggerPhase::Enter);
    Deliver(staying, TriggerPhase::Stay);
}

void Physics::ReviewContacts() {
    std::erase_if(contacts, [&](const auto& entry) {
        const Contact& contact = entry.second;
        if (!IsCurrent(contact)) return true;
        const Collider& first = *contact.first;
        const Collider& second = *contact.second;
        // If neither has moved, they still overlap, and the test is spared.
        const bool parted = (first.moved || second.moved) && !first.volume.Overlaps(second.volume);
        (parted ? leaving : staying).push_back(contact);
        return parted;
    });
}

void Physics::FindNewContacts(Collider& collider) {
    triggers.Near(collider.volume.Bounds(), [&](Collider* other) {
        if (&other->Self() == &collider.Self() || !collider.volume.Overlaps(other->volume)) return;
        Collider* first = &collider;
        Collider* second = other;
        // Two triggers that both moved find each other, and the grid may offer one several times.
        // With the lower serial first, 7 and 3 always give the key (3, 7), which is entered only
        // once.
        if (first->serial > second->serial) std::swap(first, second);
        const Contact contact{{first->serial, second->serial}, first, second};
        if (contacts.try_emplace(contact.serials, contact).second) entering.push_back(contact);
    });
}

bool Physics::IsCurrent(const Contact& contact) {
    const auto holds = [](const Collider* collider, uint32_t serial) {
        // The serial is compared too, since a collider that was disabled and enabled again is the
        // same object but a new contact.
        return collider && collider->serial == serial && !collider->IsDoomed();
    };
    return holds(contact.first.Get(), contact.serials.first) && holds(contact.second.Get(), contact.serials.second);
}

void Physics::Deliver(std::vector<Contact>& calls, TriggerPhase phase) {
    for (const Contact& contact : calls) {
        // Asked again for each pair, as an earlier call may have disabled or destroyed one of
        // them.
        if (!IsCurrent(contact)) continue;
        // The second is told even if the first hides itself on hearing, so the outcome doesn't hang on their order.
        contact.first->Self().NotifyTrigger(phase, *contact.second);
        contact.second->Self().NotifyTrigger(phase, *contact.first);
    }
    calls.clear();
}

std::vector<Volume> Physics::Obstacles(Walker walker) const {
    std::vector<Volume> obstacles;
    for (const Collider* collider : colliders) {
        const bool blocks = collider->role == Collider::Role::Solid ||
                            (collider->role == Collider::Role::Barrier && walker == Walker::Player);
        // A sign that hangs from 1.5 to 2 m is left out, while one from 1.4 m blocks. What lies
        // wholly at or below the floor is left out too.
        if (blocks && collider->volume.top > 0 && collider->volume.bottom < kHeadHeight) {
            obstacles.push_back(collider->volume);
        }
    }
    return obstacles;
}

std::optional<RayHit> Physics::Raycast(const Ray& ray) {
    Physics& physics = Get();
    // Moves made since the last step count, so the ray meets colliders where they are now.
    // Triggers and barriers are hit as well as solids.
    physics.FollowMoves();
    std::optional<RayHit> nearest;
    for (Collider* collider : physics.colliders) {
        const auto distance = collider->volume.Raycast(ray);
        if (distance && (!nearest || *distance < nearest->distance)) {
            nearest = RayHit{collider, ray.At(*distance), *distance};
        }
    }
    return nearest;
}

}  // namespace engine
