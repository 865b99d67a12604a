/*
 * Shows the saved user record as text. ProfileReader loads the record from disk and sends it over
 * the bus under SetDetailProfile, and UIProfile, which listens while enabled, writes it into its
 * labels. Neither class refers to the other.
 */
#include "meta/profile/UIProfile.h"

#include "engine/scene/Scenes.h"
#include "engine/ui/Text.h"
#include "foundation/core/Keys.h"
#include "foundation/save/RecordFile.h"
#include "foundation/save/UserJson.h"

namespace meta {
namespace {

std::string OrStars(int value) { return value == 0 ? "***" : std::to_string(value); }

// For the time values, which have no plain zero to test: one that prints like a freshly made value
// counts as unset. The caller passes stars in the shape of the missing text.
template <class Moment>
std::string OrStars(const Moment& moment, const char* stars) {
    return moment.ToString() == Moment().ToString() ? stars : moment.ToString();
}

}  // namespace

foundation::UserJson ReadUserRecord() {
    foundation::UserJson user;
    // Load fills the record in place, so it is created with its defaults first.
    foundation::RecordFile(foundation::UserJson::kFileName).Load(user);
    return user;
}

void UIProfile::OnEnable() { bus::ListenWhileEnabled(keys::SetDetailProfile, this, &UIProfile::SetDetailProfile); }

void UIProfile::SetDetailProfile(const foundation::UserJson& user) {
    experience->Set("Experience: " + OrStars(user.experience));
    timePlay->Set("Time Play: " + OrStars(user.timePlay, "**:**:**"));
    lastPlayed->Set("Last Played: " + OrStars(user.lastDay, "**/**/**** **:**:**"));
    freePoint->Set("Free Point: " + OrStars(user.freePoint));
    dayPlay->Set("Day Play: " + OrStars(user.dayPlay));
    sesion->Set("Sesion: " + OrStars(user.sesion));
    vipPoint->Set("VipPoint: " + OrStars(user.vipPoint));
}

void ProfileReader::OnFirstFrame() { bus::Send(keys::SetDetailProfile, ReadUserRecord()); }

void ButtonLoadSceneProfile::OnClick() { engine::Scenes::Load("Profile"); }

}  // namespace meta
