/*
 * Checks how AudioSource starts, times, mixes and ends sounds. SoundLog records the name and level
 * of what is played, and stepping the engine's clock lets clips run out. Clips are mostly silent
 * buffers of a known length, as only timing and levels matter. The last test replaces the
 * fixture's engine with one that opens a window.
 */
#include "platform/engine/audio/audio_source.h"

#include <cstdlib>

#include <gmock/gmock.h>

#include "platform/engine/audio/audio_listener.h"
#include "platform/engine/objects/scenes.h"
#include "tests/support/engine_test.h"
#include "tests/support/main/log_capture.h"
#include "tests/support/sound_log.h"

namespace tandor {
namespace {

AudioClip OneSecond(std::string name) {
    // One 16-bit zero per channel and sample makes exactly one second of silence.
    return {std::move(name), std::vector<std::int16_t>(AudioClip::SAMPLE_RATE * AudioClip::CHANNELS)};
}

class AudioSourceTest : public test::EngineTest {
protected:
    test::SoundLog sounds;
    Ref<AudioSource> source = Object::Create("Source")->Add<AudioSource>();
};

TEST_F(AudioSourceTest, OneShotsOverlapAndEndWithTheirClips) {
    source->PlayOneShot(OneSecond("first"));
    StepSeconds(0.5);
    source->PlayOneShot(OneSecond("second"));
    // At 1.4 seconds the first clip is over, but the second, started at 0.5, runs until 1.5.
    StepSeconds(0.9);
    EXPECT_TRUE(source->IsPlaying());
    StepSeconds(0.2);
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_THAT(sounds.names, testing::ElementsAre("first", "second"));
}

TEST_F(AudioSourceTest, ALoopPlaysUntilItsObjectGoesOff) {
    source->clip = OneSecond("loop");
    source->loop = true;
    source->Play();
    StepSeconds(3);
    EXPECT_TRUE(source->IsPlaying());

    source->SetActive(false);
    // Play on an inactive source is dropped, not kept for later, so switching it on again stays
    // silent.
    source->Play();
    source->SetActive(true);
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioSourceTest, OnlyTheSourcesOwnGroupChangesItsLevel) {
    source->SetVolume(0.5f);
    Audio::SetDecibels(AudioGroup::Music, -INFINITY);
    Audio::SetDecibels(AudioGroup::Effects, -20);
    // -20 decibels is a factor of 0.1, times the volume 0.5. The silenced Music group has no say
    // until the source joins it.
    EXPECT_FLOAT_EQ(source->Level().gain, 0.05f);
    source->group = AudioGroup::Music;
    EXPECT_EQ(source->Level().gain, 0);
}

TEST_F(AudioSourceTest, PositionalSoundsAreHeardFromTheListenerAndLeaveNothingBehind) {
    const Ref<Object> camera = Object::Create("Camera");
    camera->Add<AudioListener>();
    camera->transform.localPosition = {1000, 0, 0};
    // Turned about, the listener has positive x on its left, which is why the sound at 1050 gets a
    // negative pan.
    camera->transform.localRotation = Euler({0, 180, 0});
    // The sounds lie 0, 50 and 1000 away from the listener: full, weakened and out of hearing.
    for (const float x : {1000.f, 1050.f, 0.f}) AudioSource::PlayAt(OneSecond("pip"), {x, 0, 0});

    EXPECT_EQ(sounds.levels.at(0).gain, 1);
    EXPECT_EQ(sounds.levels.at(0).pan, 0);
    EXPECT_NEAR(sounds.levels.at(1).gain, 0.5f, 0.3f);
    EXPECT_LT(sounds.levels.at(1).pan, -0.5f);
    EXPECT_EQ(sounds.levels.at(2).gain, 0);

    StepSeconds(1.1);
    // Only the fixture's own source is left; those made by PlayAt went with their clips.
    EXPECT_EQ(Scenes::FindAll<AudioSource>().size(), 1u);
}

TEST_F(AudioSourceTest, AnUnreadableClipIsReportedOnce) {
    const test::LogCapture log;
    // An asset that is not audio. The clip can still be created, and the failure is logged at the
    // first play and not again.
    const AudioClip clip = AudioClip::FromAsset("fonts/icons.json");
    source->PlayOneShot(clip);
    source->PlayOneShot(clip);
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_EQ(log.Count("fonts/icons.json cannot be played"), 1);
}

TEST_F(AudioSourceTest, ASoundThatNobodyHearsIsTimedButNotKept) {
    const AudioClip clip = AudioClip::FromAsset("audio/effects/SFX_Engine_Stall.wav");
    source->PlayOneShot(clip);
    source->PlayOneShot(clip);
    StepSeconds(clip.Seconds() / 2);
    EXPECT_TRUE(source->IsPlaying());
    // Playing needed only the length. Samples() below loads the data, and the clip keeps it from
    // then on.
    EXPECT_FALSE(clip.HoldsSamples());

    EXPECT_EQ(static_cast<double>(clip.Samples().size()) / AudioClip::CHANNELS / AudioClip::SAMPLE_RATE,
              clip.Seconds());
    EXPECT_TRUE(clip.HoldsSamples());
}

TEST_F(AudioSourceTest, AWindowPlaysAlikeWithAndWithoutADeviceAndBeyondItsChannels) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    for (const char* driver : {"dummy", "absent"}) {
        // SDL reads these variables when it starts, so they must be set before the engine is
        // created. No driver is called absent, so that round runs without a device.
        setenv("SDL_AUDIODRIVER", driver, 1);
        engine.emplace(EngineOptions{.display = DisplayMode::Window, .width = 64, .height = 64, .clock = &clock});
        // The previous source belonged to the engine just replaced, so a new one is needed.
        source = Object::Create("Source")->Add<AudioSource>();
        source->loop = true;
        source->clip = OneSecond("loop");
        source->Play();
        // Far more sounds at once than there are channels, yet the loop must keep counting as
        // playing.
        for (int i = 0; i < 100; ++i) source->PlayOneShot(OneSecond("shot"));
        Step();
        EXPECT_TRUE(source->IsPlaying()) << driver;
        // Has to end the loop and all the shots together.
        source->Stop();
        EXPECT_FALSE(source->IsPlaying()) << driver;
    }
}

}  // namespace
}  // namespace tandor
