/*
 * Shows buttons that start a camera tour of places worth a visit. The base class asks IsDue every
 * frame to show or hide the button, but asks Stops only at the tap, so a tour is built from the
 * state at that moment. Subclasses supply those two answers.
 */
#include "pool/display/TourButtons.h"

#include "engine/scene/Find.h"
#include "engine/ui/Button.h"
#include "pool/cleaning/Pipes.h"
#include "pool/pads/Pad.h"
#include "pool/state/CameraTours.h"
#include "pool/thieves/ThiefSpawners.h"
#include "pool/thieves/Thieves.h"
#include "pool/tutorial/TutorialPool.h"

namespace pool {
namespace {

template <class T>
Refs<Object> ObjectsOf(const Refs<T>& components) {
    Refs<Object> objects;
    for (const auto& component : components) {
        // Empty references are skipped, so a tour can have fewer stops than the list has entries.
        if (component) objects.emplace_back(component->Self());
    }
    return objects;
}

}  // namespace

void TourButton::OnCreate() { button->clicked.Connect(this, &TourButton::CamTargeting); }

void TourButton::CamTargeting() { Start(GuidedTour(Stops(), 0.3f, button)); }

void TourButton::OnLateUpdate() { button->Self().SetActive(IsDue()); }

bool CompassController::IsDue() const { return !TutorialPool::IsPending(); }

Refs<Object> CompassController::Stops() const { return ObjectsOf(engine::FindAll<BuyPointController>()); }

void BrokenPipeButton::OnFindReferences() {
    // Gathered once, so inactive pipes are included; otherwise one activated later would be
    // missing.
    pipes = engine::FindAll<PipelineController>(engine::Search::IncludeInactive);
}

// The tutorial leads the player to its two leaks itself.
bool BrokenPipeButton::IsDue() const { return !TutorialPool::IsPending() && LongestDirty(pipes); }

// The pipe that has leaked longest comes first.
Refs<Object> BrokenPipeButton::Stops() const { return ObjectsOf(DirtyOnes(pipes)); }

bool SneakerButton::IsDue() const { return SneakerSpawner::Instance()->IsAlarmed(); }

Refs<Object> SneakerButton::Stops() const { return ObjectsOf(SneakerSpawner::Instance()->sneakerList); }

}  // namespace pool
