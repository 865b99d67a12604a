/*
 * Runs the lessons one after another in a single routine. Begin shows a place and its guidance,
 * Work fills the progress while the player stands there, and Finish clears the guidance and swaps
 * the objects. One lesson's guidance is up at a time, so Finish can end the current step without
 * naming it.
 */
#include "hotel/tutorial/HowToPlay.h"

#include "engine/ui/Image.h"
#include "foundation/audio/AudioTypeHash.h"
#include "foundation/core/Keys.h"
#include "foundation/effects/FXManager.h"
#include "foundation/guidance/Guidance.h"
#include "foundation/player/Avatar.h"
#include "hotel/display/Buttons.h"
#include "hotel/tutorial/ListHandTut1.h"

namespace hotel {
namespace {

namespace guidance = foundation::guidance;
using foundation::AudioTypeHash;
using foundation::FXManager;
using Lesson = HowToPlay::Lesson;

constexpr float kReach = 0.9f;
constexpr float kWorkSeconds = 0.8f;
constexpr float kSecondsToAdmire = 1;

Object& Player() { return foundation::Avatar::Current()->Self(); }

void Begin(const Lesson& lesson) {
    lesson.place->SetActive(true);
    bus::Send(keys::Tutorial, lesson.dialogue);
    ListHandTut1::Instance()->OpenHand(lesson.hand);
    guidance::ShowRegisteredMarker(*lesson.place);
    guidance::ShowArrow(Player(), *lesson.place);
}

/// Does one step's share of the work, if the player is there, and says whether all of it is done.
bool Work(const Lesson& lesson) {
    const bool isThere = engine::FlatDistance(Player().Position(), lesson.place->Position()) < kReach;
    float& done = lesson.progress->fillAmount;
    // At 0.02 seconds a frame the fill moves by 0.025, so a full stay takes 40 frames. Away from
    // the place it drains at the same rate and isn't lost at once.
    done = engine::MoveTowards(done, isThere ? 1.0f : 0.0f, engine::Time::Delta() / kWorkSeconds);
    return done >= 1;
}

void Finish(const Lesson& lesson) {
    bus::Send(keys::CloseTutorial, lesson.dialogue);
    ListHandTut1::Instance()->CloseHand();
    guidance::FinishStep();
    lesson.place->SetActive(false);
    SetShown(lesson.before, false);
    SetShown(lesson.after, true);
    FXManager::Show(&FXManager::starFX, lesson.place->Position());
    foundation::PlaySfx(AudioTypeHash::Complete);
}

}  // namespace

void HowToPlay::OnCreate() {
    for (const Lesson& lesson : lessons) {
        lesson.place->SetActive(false);
        SetShown(lesson.after, false);
    }
}

Routine HowToPlay::Teach() {
    // The routine holds a reference into the list across its waits, so lessons must not change
    // while it runs.
    for (const Lesson& lesson : lessons) {
        Begin(lesson);
        while (!Work(lesson)) co_await engine::NextFrame();
        Finish(lesson);
        co_await engine::Seconds(kSecondsToAdmire);
    }
    foundation::PlaySfx(AudioTypeHash::Win);
    completePanel->Open();
}

}  // namespace hotel
