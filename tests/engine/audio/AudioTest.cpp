/*
 * Checks how long sounds last, when they are audible, and what samples reach the output. Two tests
 * run without a working device and rely on the names reported as audible, while the last one has
 * SDL write its output to a file and reads the samples back. Time advances in steps of one
 * sixtieth of a second.
 */
#include "engine/audio/Audio.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <thread>

#include "engine/audio/AudioSource.h"
#include "engine/storage/Files.h"
#include "support/EngineTest.h"

namespace {

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

// Used as the synthesiser of clips that should never need samples, so that rendering them without
// a device fails the test.
void NeverRendered(std::span<AudioClip::Frame>) { ADD_FAILURE() << "A clip was synthesised with no device to play it"; }

const AudioClip kDing("Ding", 0.5f, NeverRendered);
const AudioClip kTune("Tune", 1, NeverRendered);

class AudioTest : public EngineTest {
protected:
    // The environment outlives the test, so the driver choice has to be withdrawn for those that
    // follow.
    ~AudioTest() override { unsetenv("SDL_AUDIODRIVER"); }

    AudioSource& source = Make<AudioSource>();
};

TEST_F(AudioTest, SoundsLastTheirLengthInRealTimeAlsoWhenTheDeviceFailsToOpen) {
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    Audio::Get().OpenSpeaker();
    Time::SetScale(0);
    source.Play(&kTune);
    for (int i = 0; i < 20; ++i) source.PlayOneShot(&kDing);
    // The tune lasts 60 steps and the ding 30, so both are still on after 29, and the twenty dings
    // are reported once. Play then starts the tune afresh, which is why it lasts another 60 steps.
    // The time scale of 0 must not hold any of this up.
    Step(29);
    EXPECT_THAT(Audio::Audible(), ElementsAre("Tune", "Ding"));
    source.Play();
    Step(59);
    EXPECT_THAT(Audio::Audible(), ElementsAre("Tune"));
    Step();
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioTest, AMutedLoopGoesOnUnheardUntilItsObjectIsHidden) {
    source.loop = true;
    source.Play(&kTune);
    source.mute = true;
    Run(5);
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_THAT(Audio::Audible(), IsEmpty());
    source.mute = false;
    EXPECT_THAT(Audio::Audible(), ElementsAre("Tune"));

    source.Self().SetActive(false);
    // Playing on a hidden object must stay silent.
    source.Play();
    EXPECT_THAT(Audio::Audible(), IsEmpty());
}

TEST_F(AudioTest, TheDeviceGetsTheClipAtItsVolumeAndStopsWithoutAClick) {
    const std::string path = dataDir.Path() + "/output.raw";
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", path.c_str(), 1);
    Audio::Get().OpenSpeaker();

    std::vector<int16_t> output;
    // The device writes at its own pace, so this steps and sleeps until the newest sample is
    // within 1 of the level, and gives up after 2000 tries.
    const auto playUntilOutputIs = [&](int level) {
        for (int tries = 0; tries < 2000; ++tries) {
            Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            const std::string bytes = files::Read(path);
            output.resize(bytes.size() / 2);
            if (output.empty()) continue;
            std::memcpy(output.data(), bytes.data(), output.size() * 2);
            if (std::abs(output.back() - level) < 2) return true;
        }
        return false;
    };

    // Static, because the source is given its address and may still be playing when a failed
    // assertion leaves the test early.
    static const AudioClip level("Level", 1, [](auto frames) {
        std::ranges::fill(frames, AudioClip::Frame{0.5f, 0.5f});
    });
    source.loop = true;
    source.volume = 0.5f;
    source.Play(&level);
    // A level of 0.5 at volume 0.5 is a quarter of full scale: 32768 / 4 = 8192.
    ASSERT_TRUE(playUntilOutputIs(8192));
    const std::size_t beforeStop = output.size();
    source.Stop();
    ASSERT_TRUE(playUntilOutputIs(0));
    // A hard stop would jump from 8192 to 0 between two samples, whereas a fade keeps neighbours
    // less than 50 apart.
    for (std::size_t i = beforeStop; i < output.size(); ++i) ASSERT_LT(std::abs(output[i] - output[i - 1]), 50);
}

}  // namespace
