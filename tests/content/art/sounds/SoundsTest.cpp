/*
 * Renders the game's sounds and checks the samples themselves: loudness, peak, smoothness, and the
 * pitch and timing of tunes written in a small notation. The last test feeds that notation
 * mistakes, which must throw and not play something else.
 */
#include "content/art/sounds/Sounds.h"

#include <gtest/gtest.h>

#include <cmath>

#include "content/art/pool/PoolSounds.h"
#include "content/art/pool/Rides.h"
#include "content/art/sounds/Tune.h"

namespace {

using namespace content::sounds;

TEST(Sounds, EachIsHeardLeavesHeadroomAndHasNoClickEvenAtItsSeam) {
    using namespace content::resort;
    std::vector<const engine::AudioClip*> clips = Music();
    for (int item = 0; item < kRideCount; ++item) clips.push_back(RideSound(item));
    for (const auto sound :
         {ButtonClick, PopupOpen, PopupClose,   Spin,         Complete,   Fail,           Win,       Lose,
          Bonus,       Unlock,    MoneyCollect, Fill,         Pickup,     AttendCustomer, Footsteps, Paying,
          HotelMusic,  PickGem,   SeatClean,    MudBathClean, PipeMended, PadAppears})
        clips.push_back(sound());

    for (const engine::AudioClip* clip : clips) {
        SCOPED_TRACE(clip->Name());
        const auto frames = clip->Render();
        double energy = 0;
        float peak = 0;
        float sharpestBend = 0;
        // Starts from the clip's last two frames, so the first bends are measured across the seam,
        // as they would be heard in a loop.
        float older = frames[frames.size() - 2].left;
        float old = frames.back().left;
        for (const auto& frame : frames) {
            energy += frame.left * frame.left;
            peak = std::fmax(peak, std::fabs(frame.left));
            // The second difference is zero on a straight line and large at a break: a jump from
            // silence to 0.1 gives 0.1, well over the limit of 0.04.
            sharpestBend = std::fmax(sharpestBend, std::fabs(frame.left - 2 * old + older));
            older = old;
            old = frame.left;
        }
        // The root mean square shows that the clip is audible as a whole, which a single loud
        // sample would not.
        EXPECT_GT(std::sqrt(energy / static_cast<double>(frames.size())), 0.01);
        EXPECT_LT(peak, 0.4f);
        EXPECT_LT(sharpestBend, 0.04f);
    }
}

TEST(Tune, PlaysEachStepAtItsTimeAndPitch) {
    constexpr Instrument kSine{.partials = {{{1, 1, 0}}}};
    // At 60 beats a minute each of the four steps in a bar lasts a second, so two bars make eight.
    // The melody holds its A for two seconds and rests. The bass enters in the second bar on the
    // third of F sharp minor, which is also an A.
    const auto frames =
        Tune(60, "C | F#m").Melody(kSine, "A4 - . . | . . . .").Bass(kSine, ". | 3 - . .").Clip("").Render();
    ASSERT_EQ(frames.size(), 8u * engine::AudioClip::kSampleRate);
    // Counts upward crossings in one second, one for each cycle of a sine, so the count is its
    // frequency. The threshold lies a little above zero so that silence counts none.
    const auto hertzDuring = [&](int second) {
        int rises = 0;
        for (int i = second * engine::AudioClip::kSampleRate + 1; i < (second + 1) * engine::AudioClip::kSampleRate;
             ++i) {
            rises += frames[i - 1].left < 0.01f && frames[i].left >= 0.01f;
        }
        return rises;
    };
    EXPECT_NEAR(hertzDuring(0), 440, 2);
    EXPECT_EQ(hertzDuring(3), 0);
    EXPECT_NEAR(hertzDuring(4), 110, 2);
}

TEST(Tune, RefusesMistakesInItsNotation) {
    EXPECT_THROW(Tune(100, "C | Hm"), std::invalid_argument);
    EXPECT_THROW(Tune(100, "Cmaj9"), std::invalid_argument);
    // A melody's note needs its octave, as in "C4".
    EXPECT_THROW(Tune(100, "C").Melody(kFlute, "C"), std::invalid_argument);
    EXPECT_THROW(Tune(100, "C").Bass(kBass, "1 2"), std::invalid_argument);
    // The melody has two bars against three chords.
    EXPECT_THROW(Tune(100, "C | F | G").Melody(kFlute, "C4 | F4"), std::invalid_argument);
}

}  // namespace
