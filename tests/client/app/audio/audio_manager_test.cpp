/*
 * Plays the game's cues through the audio manager and reads back what reached the sound log, the
 * music source and the two mixer groups. Volumes are set as fractions and kept by the mixers in
 * decibels, 20 * log10 of the fraction. The fixture starts a manager before each test, so the menu
 * music is the first sound in every log of these tests. The last test leaves the manager aside and
 * measures the samples of the shipped sound files.
 */
#include "client/app/audio/audio_manager.h"

#include <numeric>
#include <set>

#include <gmock/gmock.h>

#include "client/app/audio/audio_player_component.h"
#include "client/app/service_locator.h"
#include "platform/engine/content/asset_files.h"
#include "platform/engine/objects/scenes.h"
#include "tests/support/engine_test.h"
#include "tests/support/main/log_capture.h"
#include "tests/support/sound_log.h"

namespace tandor {
namespace {

using testing::ElementsAre;

class AudioManagerTest : public test::EngineTest {
protected:
    void SetUp() override { Start(); }

    void Start() {
        audio = Object::Create("Audio")->Add<AudioManager>();
        Step();
    }

    void Restart() {
        // Destroys the old engine with all its objects before the new one is built, so only what
        // was written to storage comes back. The clock and the sound log carry on.
        engine.emplace(EngineOptions{.clock = &clock});
        Start();
    }

    // The music source sits on the manager's own object.
    Ref<AudioSource> Music() const { return audio->GetObject().Get<AudioSource>(); }

    test::SoundLog sounds;
    Ref<AudioManager> audio;
};

TEST_F(AudioManagerTest, TheFirstManagerStartsTheMenuMusicAtHalfVolumeAndOutlivesASecond) {
    Ref<AudioManager> second;
    // The second manager removes itself, which empties its reference, and neither replaces the
    // registered one nor starts the music again.
    Scenes::Load("Menu", [&](Object& root) { second = root.AddChild("Audio")->Add<AudioManager>(); });
    Step(3);

    EXPECT_FALSE(second);
    EXPECT_EQ(ServiceLocator::Get<AudioManager>(), audio);
    EXPECT_THAT(sounds.names, ElementsAre("MSC_TrapMenu_Loop"));
    EXPECT_NEAR(sounds.levels.at(0).gain, 0.5f, 1e-5f);
    // Half volume is 20 * log10(0.5), about -6.02 decibels.
    EXPECT_NEAR(audio->GetSfxMixerVolume(), -6.02f, 0.01f);
    EXPECT_TRUE(Music()->IsPlaying());
}

TEST_F(AudioManagerTest, VolumesAndMuteSurviveARestart) {
    audio->SetMusicVolume(0.1f);
    audio->SetSfxVolume(1);
    audio->SetMuted(true);
    Restart();

    EXPECT_TRUE(audio->Muted());
    EXPECT_EQ(audio->MusicVolume(), AudioManager::NO_AUDIO_VOLUME);
    // Muting puts both mixers at -180 decibels but keeps the chosen volumes apart, so that
    // unmuting brings back 0.1, which is -20 decibels, and 1.
    EXPECT_FLOAT_EQ(audio->GetMusicMixerVolume(), -180);
    EXPECT_FLOAT_EQ(audio->GetSfxMixerVolume(), -180);

    audio->SetMuted(false);
    EXPECT_FLOAT_EQ(audio->GetMusicMixerVolume(), -20);
    EXPECT_EQ(audio->SfxVolume(), 1);
}

TEST_F(AudioManagerTest, TheVolumesMoveTheMuteSwitch) {
    std::vector<bool> notices;
    audio->MutedStateChanged.Subscribe(audio, [&](bool muted) { notices.push_back(muted); });
    // Effects are still audible after this call, so it reports false. Silencing them too reports
    // true, raising them to 0.3 false, and silencing them again true. A notice goes out even when
    // the state has not changed, as the first one shows.
    audio->SetMusicVolume(0);
    audio->SetSfxVolume(0);
    audio->SetSfxVolume(0.3f);
    audio->SetSfxVolume(0);
    EXPECT_THAT(notices, ElementsAre(false, true, false, true));

    // With both volumes at zero, unmuting alone would leave the game silent, so both go back to
    // one half.
    audio->SetMuted(false);
    EXPECT_EQ(audio->MusicVolume(), 0.5f);
    EXPECT_EQ(audio->SfxVolume(), 0.5f);
}

TEST_F(AudioManagerTest, EachMixerHasOnlyItsOwnVolumeParameter) {
    struct Case {
        std::string_view key;
        AudioGroup mixer;
        bool has;
    };
    for (const auto [key, mixer, has] : {Case{AudioManager::MUSIC_VOLUME, AudioGroup::Music, true},
                                         Case{AudioManager::SFX_VOLUME, AudioGroup::Effects, true},
                                         Case{AudioManager::SFX_VOLUME, AudioGroup::Music, false},
                                         Case{AudioManager::MUSIC_VOLUME, AudioGroup::Effects, false},
                                         Case{"master_volume", AudioGroup::Music, false}}) {
        SCOPED_TRACE(key);
        // Both groups start from -3, so a write that was refused or hit the wrong group can be
        // seen.
        Audio::SetDecibels(AudioGroup::Music, -3);
        Audio::SetDecibels(AudioGroup::Effects, -3);

        EXPECT_EQ(AudioManager::SetMixerVolume(key, -12, mixer), has);
        EXPECT_FLOAT_EQ(Audio::Decibels(mixer), has ? -12 : -3);
        // A parameter the mixer does not have reads as 0, although the group itself still stands
        // at -3.
        EXPECT_FLOAT_EQ(AudioManager::GetMixerVolume(key, mixer), has ? -12 : 0);
        const AudioGroup other = mixer == AudioGroup::Music ? AudioGroup::Effects : AudioGroup::Music;
        EXPECT_FLOAT_EQ(Audio::Decibels(other), -3);
    }
}

TEST_F(AudioManagerTest, MusicFadesOverASecondAndTheNextPieceIsHeardInFull) {
    audio->FadeOutMusic();
    StepSeconds(0.5);
    EXPECT_NEAR(Music()->Volume(), 0.5f, 0.04f);

    // Comes in the middle of the fade. Were the old fade to go on, the volume would be 0 a second
    // later instead of 1.
    audio->PlayWinMusic();
    StepSeconds(1);
    EXPECT_EQ(Music()->Volume(), 1);
    StepSeconds(Music()->clip.Seconds());
    // The win music does not loop, so it has ended once its length has passed.
    EXPECT_FALSE(Music()->IsPlaying());
}

TEST_F(AudioManagerTest, TheRaceMusicFollowsTheTrackAndEndsWithTheRace) {
    // The second scene name is the beginning of the first, so a choice by prefix could give the
    // first track the wrong music.
    for (const auto& [scene, cue] : {std::pair{"RaceMultiplayerTrack2", "MSC_Temple_Hard_Loop"},
                                     std::pair{"RaceMultiplayer", "MSC_Synthwave_Electro_loop"}}) {
        Scenes::Load(scene, [](Object&) {}, SceneMode::Additive);
        Step(2);
        audio->OnGamePlayStarts();
        EXPECT_EQ(sounds.names.back(), cue);
        EXPECT_TRUE(Music()->loop);
        audio->OnRaceEnded();
        EXPECT_FALSE(Music()->IsPlaying());
    }
}

TEST_F(AudioManagerTest, EveryNamedCueExistsAndOnlyTheTolerantFormForgivesOthers) {
    using Manager = AudioManager;
    // The hover cues play on the source they are handed, not on the manager's, and set it to loop.
    const Ref<AudioSource> source = Object::Create("Racer")->Add<AudioSource>();
    for (const auto play : {&Manager::PlayStartCountDown, &Manager::PlayStartCountDownGo, &Manager::PlayRewardWin,
                            &Manager::PlayRewardLose, &Manager::PlayPickCard, &Manager::PlayDrawCard,
                            &Manager::PlayStartingHand, &Manager::PlayButtonClick, &Manager::PlayLoseMusic}) {
        std::invoke(play, *audio);
    }
    for (const auto play : {&Manager::PlayBotHover, &Manager::PlayBotHoverSpeed, &Manager::PlayBotHoverSlow}) {
        std::invoke(play, *audio, source);
        EXPECT_TRUE(source->loop);
    }
    audio->PlayIntroCinematicMusic(Manager::MSC_Intro);
    audio->PlayPulsePipPick({});
    audio->TryPlayOneShotSfx("absent", source);
    // The menu music, nine cues from the first loop, three hover cues, the intro and the pulse
    // make 15 different names. "absent" adds none, as the tolerant form skips it without an error.
    EXPECT_EQ(std::set(sounds.names.begin(), sounds.names.end()).size(), 15u);
    EXPECT_THAT(sounds.names,
                testing::IsSupersetOf({"SFX_Reward_Win", "SFX_Reward_Lose", "MSC_Lose", "SFX_Pulse_Pick_Up"}));
    EXPECT_THAT([&] { audio->PlaySfx("absent"); },
                testing::ThrowsMessage<std::out_of_range>("Audio clip with absent id not found"));
    // An id may stand in the database once; a repeated one is refused when the database is
    // initialised.
    EXPECT_THROW(AudioDatabase({{"twice", {}}, {"twice", {}}}).Init(), std::invalid_argument);
}

TEST_F(AudioManagerTest, APlayerComponentPlaysOnEachEnableAndWarnsWithoutAClip) {
    const test::LogCapture log;
    const auto player = Object::Create("Player")->Add<AudioPlayerComponent>();
    player->playOnEnable = true;
    // The first round has no clip and yields the warning, the second plays "ding". Switching the
    // object off and on is what triggers both.
    for (const AudioClip& clip : {AudioClip(), AudioClip("ding", {0, 0})}) {
        player->clip = clip;
        player->SetActive(false);
        player->SetActive(true);
    }
    EXPECT_EQ(log.Count("nothing to play. clip is null"), 1);
    EXPECT_THAT(sounds.names, ElementsAre("MSC_TrapMenu_Loop", "ding"));

    // The fields are set in the function handed to Create, and the sound is in the log as soon as
    // Create returns, without a frame being stepped.
    Object::Create("Awake", [](Object& object) {
        const auto awake = object.Add<AudioPlayerComponent>();
        awake->playOnAwake = true;
        awake->clip = AudioClip("chime", {0, 0});
    });
    EXPECT_EQ(sounds.names.back(), "chime");
}

// Left and right samples alternate, so the previous one of the same channel is two places back.
// The difference is taken as int and cannot overflow; fewer than three samples give 0.
int LargestStep(std::span<const std::int16_t> stereo) {
    int largest = 0;
    for (std::size_t i = 2; i < stereo.size(); ++i) largest = std::max(largest, std::abs(stereo[i] - stereo[i - 2]));
    return largest;
}

TEST(AuthoredSoundTest, NoClipIsSilentClippedOrOffCentreAndNoneClicksWhereItEndsOrRepeats) {
    const std::vector<std::string> paths = AssetFiles::List("audio");
    ASSERT_FALSE(paths.empty());
    for (const std::string& path : paths) {
        SCOPED_TRACE(path);
        const AudioClip clip = AudioClip::FromAsset(path);
        const auto samples = clip.Samples();
        ASSERT_FALSE(samples.empty());
        // The loudest sample has to lie above 2000, so that the clip can be heard, and below
        // 32000, short of the 16-bit limit of 32767.
        EXPECT_THAT(std::ranges::max(samples), testing::AllOf(testing::Gt(2000), testing::Lt(32000)));
        EXPECT_NEAR(std::accumulate(samples.begin(), samples.end(), 0.0) / std::ssize(samples), 0, 30);
        // Compares the right channel's first sample with its last, the jump heard when a clip
        // repeats. The limit grows with the steepest step among the last 400 values, so a noisy
        // ending may jump further than a smooth one. A clip must hold at least 400 values for
        // this.
        EXPECT_NEAR(samples[1], samples.back(), 200 + LargestStep(samples.last(400)));
    }
}

}  // namespace
}  // namespace tandor
