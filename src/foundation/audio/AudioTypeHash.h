#pragma once

namespace foundation {

/// The sounds that every mode shares.
enum class AudioTypeHash {
    Background,
    ButtonClick,
    PopupClose,
    PopupOpen,
    Spin,
    Complete,
    Fail,
    Win,
    Lose,
    Bonus,
    Unlock,
    MoneyCollect,
    Fill,
    Pickup,
    AttendCustomer,
};

/// Plays the effect once through the AudioMainManager. Silent in a scene that has none.
void PlaySfx(AudioTypeHash type);

}  // namespace foundation
