#pragma once

#include <string_view>

#include "engine/scene/Signal.h"
#include "foundation/core/Singleton.h"
#include "foundation/guidance/Guidance.h"
#include "pool/Forward.h"

namespace pool {

class PipelineManager;

/// The first visit: the player sees one couple through the spa, and learns each job as it comes up. Only its end is
/// stored, so a tutorial that is interrupted starts over.
class TutorialPool : public foundation::MoskSingleton<TutorialPool> {
public:
    /// Where the player stands to serve the desk.
    Ref<Object> deskPlace;
    /// Optional: a speech bubble, and the words in it.
    Ref<Object> speech;
    Ref<engine::Text> advice;

    static bool IsPending();
    /// Where the player is being sent now, if anywhere.
    Ref<Object> Goal() const { return goal; }
    /// What the words that show speak of, if anything.
    Ref<Object> Subject() const { return subject ? subject : goal; }

    // Two more lessons, which are not part of the round.
    Routine AttackThief();
    /// Leads into the closing step.
    Routine PutAwaySauna();

private:
    void OnFindReferences() override;
    void OnFirstFrame() override;

    Routine Round();
    /// Opens the pool and the mud garden, which the first guests need, for nothing.
    Routine OpenTheSpa();
    Routine ServeDesk(std::string_view words);
    void FollowCouple();
    Routine Clean(Ref<Soilable> facility, std::string_view words);
    Routine Supply(Ref<ReceiveStartingPointController> dispenser, Ref<ReceiveEndingPointController> receiver,
                   std::string_view fetch, std::string_view deliver);
    Routine Close();

    /// An arrow at once, and a second later a marker, which the camera visits. A small spot gets the small ring,
    /// which lies within the spot's reach, so that wherever the player stands in the ring, the step goes on.
    void PointAt(Object& place, std::string_view words, float markerDelay,
                 int style = foundation::guidance::kPlaceStyle);
    void StepDone();
    void Say(std::string_view words, Ref<Object> about = nullptr);
    /// Sets `hasCome` when the signal is next emitted.
    void Expect(engine::Signal<>& signal);
    Routine Next(engine::Signal<>* signal);

    Ref<ReceiveStartingPointController> towelGive;
    Ref<ReceiveStartingPointController> saunaGive;
    Ref<PipelineManager> pipes;
    Ref<PlayerHold> playerHold;

    Ref<GuestCouple> couple;
    Ref<Object> goal;
    Ref<Object> subject;
    bool hasCome = false;
};

}  // namespace pool
