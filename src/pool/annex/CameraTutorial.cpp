/*
 * Takes the follow camera off the avatar for a while, either by giving it another target from
 * lower down or by switching it off and gliding its object. Both ways stop the avatar first and
 * free it at the end, so each MoveCloser needs its MoveBack.
 */
#include "pool/annex/CameraTutorial.h"

#include "engine/storage/Prefs.h"
#include "foundation/player/Avatar.h"
#include "foundation/player/CameraFollow.h"
#include "foundation/ui/UIBase.h"

namespace pool {
namespace {

using foundation::CameraFollow;

constexpr float kZoom = 4;
constexpr float kZoomDistance = 0.5f;
constexpr char kHasSeenIntro[] = "IsTutorial";

}  // namespace

void CameraTutorial::Zoom(int change) {
    auto& follow = Self().Require<CameraFollow>();
    // Two overlapping moves put the camera 8 lower and 1 nearer, and each MoveBack returns 4 and
    // 0.5.
    zooms += change;
    // Not relative to what it is now: any glance that ends meanwhile puts the usual height back.
    follow.height = CameraFollow::kUsualHeight - kZoom * static_cast<float>(zooms);
    follow.distance -= kZoomDistance * static_cast<float>(change);
}

void CameraTutorial::MoveCloser(Object& target) {
    Zoom(1);
    Self().Require<CameraFollow>().SetCamTarget(target);
    foundation::StopAvatar();
}

void CameraTutorial::MoveBack() {
    Zoom(-1);
    Self().Require<CameraFollow>().SetCamTarget(foundation::Avatar::Current()->Self());
    foundation::FreeAvatar();
}

Routine CameraTutorial::Tour(Refs<Object> targets) {
    Zoom(1);
    foundation::StopAvatar();
    for (const auto& target : targets) {
        if (!target) continue;
        Self().Require<CameraFollow>().SetCamTarget(*target);
        co_await engine::Seconds(1);
    }
    MoveBack();
}

void CameraTutorial::Pan(Vec3 place) {
    const Ref<CameraFollow> follow = Self().Require<CameraFollow>();
    // Left on, it would work against the glide.
    follow->SetEnabled(false);
    foundation::StopAvatar();
    // The height stays, and z stops short by the follow distance: for a place at z 10 and a
    // distance of 6, the camera ends at z 4.
    Play(engine::tween::Move(Self(), {place.x, Position().y, place.z - follow->distance}, 0.5f)
             .Then(engine::tween::Wait(1))
             .OnComplete([follow] {
                 follow->SetEnabled(true);
                 foundation::FreeAvatar();
             }));
}

void TutorialManager::OnFirstFrame() {
    // SaveData sets this mark and Intro doesn't, so the intro plays at each start until the first
    // save.
    if (engine::Prefs::GetInt(kHasSeenIntro) != 1) Start(Intro());
}

Routine TutorialManager::Intro() const {
    // Or the loading panel would cover all of it.
    co_await engine::Until(foundation::UILoadingPool::IsOver);
    CameraTutorial::Instance()->Pan(receptionDesk->Position());
}

void TutorialManager::SaveData() const { engine::Prefs::SetInt(kHasSeenIntro, 1); }

}  // namespace pool
