#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "client/app/audio/audio_database.h"
#include "platform/engine/audio/audio_source.h"

namespace tandor {
namespace sim {
class SimDispatcher;
}

/// Plays music and effects by cue id, and keeps the player's two volumes and the mute switch.
///
/// Volumes are gains from 0 to 1; only the mixer sees decibels. A cue whose id ends in "_Loop" repeats when it is put
/// on a source. An unknown id throws, except in `TryPlayOneShotSfx`.
class AudioManager : public Component {
public:
    static constexpr float NO_AUDIO_VOLUME = 1e-9f;
    static constexpr float AUDIO_VOLUME_MULTIPLAYER = 20;
    static constexpr float DEFAULT_VOLUME_LEVEL = 0.5f;

    static constexpr std::string_view MUSIC_VOLUME = "music_volume";
    static constexpr std::string_view SFX_VOLUME = "sfx_volume";
    static constexpr std::string_view VOLUME_MUTED = "volume_muted";
    static constexpr std::string_view MUTED = "muted";
    static constexpr std::string_view UNMUTED = "unmuted";

    static constexpr std::string_view MSC_MainMenuId = "MSC_TrapMenu_Loop";
    static constexpr std::string_view MSC_RaceId_track1 = "MSC_Synthwave_Electro_loop";
    static constexpr std::string_view MSC_RaceId_track2 = "MSC_Temple_Hard_Loop";
    static constexpr std::string_view MSC_WinId = "MSC_Win";
    static constexpr std::string_view MSC_LoseId = "MSC_Lose";
    static constexpr std::string_view MSC_Intro = "MSC_Intro";
    static constexpr std::string_view SFX_BotHoverId = "SFX_Hover_Loop";
    static constexpr std::string_view SFX_BotHoverSpeedId = "SFX_Hover_Speed_Loop";
    static constexpr std::string_view SFX_BotHoverSlowId = "SFX_Hover_Slow_Loop";
    static constexpr std::string_view SFX_3_2_1_Id = "SFX_3_2_1";
    static constexpr std::string_view SFX_3_2_1_GO_Id = "SFX_3_2_1_GO";
    static constexpr std::string_view SFX_RewardWinId = "SFX_Reward_Win";
    static constexpr std::string_view SFX_RewardLoseId = "SFX_Reward_Lose";
    static constexpr std::string_view SFX_PulsePickUpId = "SFX_Pulse_Pick_Up";
    static constexpr std::string_view SFX_OpeningHandId = "SFX_Opening_Hand";
    static constexpr std::string_view SFX_OnRolloverId = "SFX_On_Rollover";
    static constexpr std::string_view SFX_CardPickId = "SFX_Card_Pick";
    static constexpr std::string_view SFX_ButtonClick = "SFX_Button_Click";

    /// Raised after every write of the mute switch or of a volume, changed or not.
    Event<bool> MutedStateChanged;

    /// The races' events, which start and stop the race music. The start-up gives them.
    Ref<sim::SimDispatcher> raceEvents;
    /// The arena selected, when a backend is there to tell it; otherwise the race music follows the race scene that
    /// is loaded. The start-up gives it.
    std::function<std::optional<std::string>()> selectedArena;

    bool Muted() const;
    /// Leaves the stored volumes alone, unless unmuting would leave both silent.
    void SetMuted(bool muted);

    /// Both read as `NO_AUDIO_VOLUME` while muted, so write back only what the player has moved.
    float MusicVolume() const { return Volume(MUSIC_VOLUME); }
    float SfxVolume() const { return Volume(SFX_VOLUME); }

    /// Stored at once. Silencing both mutes, and raising either unmutes.
    void SetMusicVolume(float volume);
    void SetSfxVolume(float volume);

    void InitializeAudioMixers();
    void SetMusicMixerVolume(float volume01);
    void SetSfxMixerVolume(float volume01);

    /// In decibels.
    float GetMusicMixerVolume() const { return GetMixerVolume(MUSIC_VOLUME, AudioGroup::Music); }
    float GetSfxMixerVolume() const { return GetMixerVolume(SFX_VOLUME, SfxAudioMixerGroup()); }
    AudioGroup SfxAudioMixerGroup() const { return AudioGroup::Effects; }

    /// A mixer's volume parameter, in decibels: the music mixer has `MUSIC_VOLUME`, the effects mixer `SFX_VOLUME`.
    /// 0 for a parameter that the mixer does not have.
    static float GetMixerVolume(std::string_view key, AudioGroup mixer);
    /// Writes the value as given. False, and nothing changed, for a parameter that the mixer does not have.
    static bool SetMixerVolume(std::string_view key, float volume, AudioGroup mixer);

    void PlayMusic(std::string_view id);
    void StopMusic();
    /// The music plays on in silence until the next `PlayMusic`.
    void FadeOutMusic();

    void PlayMenuMusic() { PlayMusic(MSC_MainMenuId); }
    void PlayWinMusic() { PlayMusic(MSC_WinId); }
    void PlayLoseMusic() { PlayMusic(MSC_LoseId); }
    void PlayIntroCinematicMusic(std::string_view musicId) { PlayMusic(musicId); }
    void PlayRaceMusic();

    /// Once, over whatever else is playing.
    void PlaySfx(const AudioClip& clip) { _2dSource->PlayOneShot(clip); }

    /// In place of the source's clip.
    void PlaySfx(std::string_view id) { PlaySfx(id, _2dSource); }
    void PlaySfx(std::string_view id, Ref<AudioSource> source);

    void PlayOneShotSfx(std::string_view id) { PlayOneShotSfx(id, _2dSource); }
    void PlayOneShotSfx(std::string_view id, Ref<AudioSource> source);
    void TryPlayOneShotSfx(std::string_view id, Ref<AudioSource> source);

    void PlayBotHover(Ref<AudioSource> source) { PlaySfx(SFX_BotHoverId, source); }
    void PlayBotHoverSpeed(Ref<AudioSource> source) { PlaySfx(SFX_BotHoverSpeedId, source); }
    void PlayBotHoverSlow(Ref<AudioSource> source) { PlaySfx(SFX_BotHoverSlowId, source); }

    void PlayStartCountDown() { PlayOneShotSfx(SFX_3_2_1_Id); }
    void PlayStartCountDownGo() { PlayOneShotSfx(SFX_3_2_1_GO_Id); }
    void PlayRewardWin() { PlayOneShotSfx(SFX_RewardWinId); }
    void PlayRewardLose() { PlayOneShotSfx(SFX_RewardLoseId); }
    void PlayPickCard() { PlayOneShotSfx(SFX_CardPickId); }
    void PlayDrawCard() { PlayOneShotSfx(SFX_OnRolloverId); }
    void PlayStartingHand() { PlayOneShotSfx(SFX_OpeningHandId); }
    void PlayButtonClick() { PlayOneShotSfx(SFX_ButtonClick); }
    /// Heard from where the pip was, on a source of its own.
    void PlayPulsePipPick(Vec3 position);

    void OnGamePlayStarts() { PlayRaceMusic(); }
    void OnRaceEnded() { StopMusic(); }

protected:
    void OnAttach() override;
    void OnCreate() override;
    void OnStart() override;

private:
    float Volume(std::string_view key) const;
    std::string CurrentArena() const;
    Routine FadeOutMusicRoutine();

    AudioDatabase _musicDatabase = AudioDatabase::FromFolder("audio/music");
    AudioDatabase _sfxDatabase = AudioDatabase::FromFolder("audio/effects");
    Ref<AudioSource> _musicSource;
    Ref<AudioSource> _2dSource;

    /// Volume lost each second.
    float _fadeOutMusicVelocity = 1;
    RoutineHandle _fadeOutMusicRoutine;
    float _defaultMusicVolume = 1;
};

}  // namespace tandor
