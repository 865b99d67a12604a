/*
 * Leads the player to the paper and then to the toilet. TutToiletZone1 starts the lesson and
 * OnUpdate repeats it after 8 idle seconds for as long as it is pending. OnRollTaken ends that and
 * points to the toilet, and OnRollDelivered clears the arrows. Both milestones are saved, and
 * Concierge reads them to choose its words.
 */
#include "hotel/tutorial/ToiletLesson.h"

#include <utility>

#include "engine/storage/Prefs.h"
#include "foundation/guidance/Guidance.h"
#include "foundation/player/Avatar.h"
#include "foundation/player/CameraFollow.h"

namespace hotel {
namespace {

using foundation::Avatar;
namespace guidance = foundation::guidance;

constexpr float kIdleSeconds = 8.0f;

}  // namespace

bool ToiletLesson::IsDue() { return engine::Prefs::GetInt("fistTime") == 0; }

void ToiletLesson::TutToiletZone1() {
    isPending = true;
    timerTuttoilet = 0;
    // A repeat must end the last showing, or two routines would move the camera.
    showing.Stop();
    showing = Start(ShowTheWay());
}

Routine ToiletLesson::ShowTheWay() {
    guidance::FinishStep();
    co_await foundation::CameraVisit(toilet);
    guidance::ShowRegisteredMarker(*receivePaper);
    guidance::ShowArrow(Avatar::Current()->Self(), *receivePaper);
    co_await foundation::CameraVisit(receivePaper);
}

void ToiletLesson::OnUpdate() {
    if (!isPending) return;
    // A player who is held by a panel isn't idling, and the panel may be using the camera.
    const auto avatar = Avatar::Current();
    const bool isIdle = !avatar->isMove && !avatar->IsStopped() && !pauseTutoilet;
    timerTuttoilet = isIdle ? timerTuttoilet + engine::Time::Delta() : 0;
    if (timerTuttoilet >= kIdleSeconds) TutToiletZone1();
}

void ToiletLesson::OnRollTaken() {
    // Saved even when no lesson is pending, but just a pending one leads on to the toilet.
    engine::Prefs::SaveInt("fistTime", 1);
    if (std::exchange(isPending, false)) TutRepairToilet();
}

void ToiletLesson::TutRepairToilet() {
    showing.Stop();
    guidance::FinishStep();
    guidance::ShowArrow(Avatar::Current()->Self(), *toilet);
    foundation::CameraFollow::Instance()->Glance(toilet);
}

void ToiletLesson::OnRollDelivered() {
    guidance::ArrowsDone();
    engine::Prefs::SaveInt("TutToilet", 1);
}

}  // namespace hotel
