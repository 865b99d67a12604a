#pragma once

#include "engine/audio/AudioClip.h"

/// The sounds that all modes share, each named like its function and mixed to be played at volume 1.
/// A mode writes its own effects with Score and its own music with Tune.
namespace content::sounds {

const engine::AudioClip* ButtonClick();
const engine::AudioClip* PopupOpen();
const engine::AudioClip* PopupClose();
/// The lucky wheel ticking as it slows down.
const engine::AudioClip* Spin();
const engine::AudioClip* Complete();
const engine::AudioClip* Fail();
const engine::AudioClip* Win();
const engine::AudioClip* Lose();
const engine::AudioClip* Bonus();
const engine::AudioClip* Unlock();
const engine::AudioClip* MoneyCollect();
const engine::AudioClip* Fill();
const engine::AudioClip* Pickup();
/// The bell on the front desk.
const engine::AudioClip* AttendCustomer();

// To be looped.
const engine::AudioClip* Footsteps();
/// Coins trickling into a pad.
const engine::AudioClip* Paying();
const engine::AudioClip* HotelMusic();

}  // namespace content::sounds
