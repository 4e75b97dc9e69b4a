/*
 * Plays cues from a music and an effects database through two sources of its own or a source that
 * the caller gives. Volumes and the mute switch live in the preferences, which are read again on
 * each query; changing a volume goes through the mute switch, which stores, applies and announces
 * the result. Race events pick and stop the music, and a fade lowers the music source's own
 * volume, apart from the mixer.
 */
#include "client/app/audio/audio_manager.h"

#include "client/app/service_locator.h"
#include "platform/base/time.h"
#include "platform/engine/objects/scenes.h"
#include "platform/engine/storage/preferences.h"
#include "simulation/model/events.h"
#include "simulation/model/sim_dispatcher.h"

namespace tandor {
namespace {

constexpr const char* CITY_ARENA = "arena_01";
constexpr const char* TEMPLE_ARENA = "arena_03";

bool IsSilent(float volume) {
    return volume <= AudioManager::NO_AUDIO_VOLUME;
}

float ToDecibels(float volume) {
    // The floor keeps the logarithm finite: 0 becomes 1e-9 and gives -180 dB, 0.5 gives about -6
    // dB, and 1 gives 0 dB.
    return AudioManager::AUDIO_VOLUME_MULTIPLAYER * std::log10(std::max(AudioManager::NO_AUDIO_VOLUME, volume));
}

/// The one parameter that each mixer has.
std::string_view MixerParameter(AudioGroup mixer) {
    return mixer == AudioGroup::Music ? AudioManager::MUSIC_VOLUME : AudioManager::SFX_VOLUME;
}

void PlayOn(AudioSource& source, const AudioClip& clip) {
    source.clip = clip;
    // Set on every play, so a source that last held a looping clip does not repeat the next one.
    source.loop = clip.Name().ends_with("_Loop") || clip.Name().ends_with("_loop");
    source.Play();
}

}  // namespace

void AudioManager::OnAttach() {
    _musicSource = GetObject().Add<AudioSource>();
    _musicSource->group = AudioGroup::Music;
    _2dSource = GetObject().Add<AudioSource>();
}

void AudioManager::OnCreate() {
    // The instance registered first wins. A later one leaves before it registers, indexes its
    // databases or subscribes to race events.
    if (ServiceLocator::ContainsInstanceOf<AudioManager>()) {
        // It lingers until the end of the frame, and must not start the menu music meanwhile.
        SetEnabled(false);
        GetObject().Destroy();
        return;
    }
    GetObject().MakePersistent();
    ServiceLocator::Register<AudioManager>(this);
    _musicDatabase.Init();
    _sfxDatabase.Init();
    // Taken before any fade can lower it, as `PlayMusic` goes back to this value.
    _defaultMusicVolume = _musicSource->Volume();
    // The events have to be given before this point, or race music neither starts nor stops by
    // itself.
    if (raceEvents) {
        raceEvents->On<sim::EventGameplayLoaded>().Subscribe(*this, &AudioManager::OnGamePlayStarts);
        raceEvents->On<sim::EventRaceEnded>().Subscribe(*this, &AudioManager::OnRaceEnded);
    }
}

void AudioManager::OnStart() {
    // The stored volumes reach the mixers before the first music starts.
    InitializeAudioMixers();
    PlayMenuMusic();
}

bool AudioManager::Muted() const {
    // A missing preference, or any text other than `MUTED`, counts as unmuted.
    return Preferences::GetString(VOLUME_MUTED, UNMUTED) == MUTED;
}

void AudioManager::SetMuted(bool muted) {
    // Written first, because the mixer update below reads the volumes through `Muted()`.
    Preferences::SetString(VOLUME_MUTED, muted ? MUTED : UNMUTED);
    Preferences::Save();
    InitializeAudioMixers();
    // Unmuting with both volumes at 0 would stay inaudible, so both go to 0.5. Each setter calls
    // back into this method with false; by then the music volume is no longer silent, so the
    // recursion ends there. In this case `MutedStateChanged` is raised three times.
    if (!muted && IsSilent(MusicVolume()) && IsSilent(SfxVolume())) {
        SetMusicVolume(DEFAULT_VOLUME_LEVEL);
        SetSfxVolume(DEFAULT_VOLUME_LEVEL);
    }
    MutedStateChanged.Raise(muted);
}

float AudioManager::Volume(std::string_view key) const {
    return Muted() ? NO_AUDIO_VOLUME : Preferences::GetFloat(key, DEFAULT_VOLUME_LEVEL);
}

// Writing the mute switch saves the volume and applies it.

void AudioManager::SetMusicVolume(float volume) {
    Preferences::SetFloat(MUSIC_VOLUME, volume);
    // While muted, the other volume reads as silent. Setting the music to 0 then keeps the mute,
    // while setting it to 0.3 lifts it and also brings back stored effects of 0.8.
    SetMuted(IsSilent(volume) && IsSilent(SfxVolume()));
}

void AudioManager::SetSfxVolume(float volume) {
    Preferences::SetFloat(SFX_VOLUME, volume);
    SetMuted(IsSilent(volume) && IsSilent(MusicVolume()));
}

void AudioManager::InitializeAudioMixers() {
    SetMusicMixerVolume(MusicVolume());
    SetSfxMixerVolume(SfxVolume());
}

void AudioManager::SetMusicMixerVolume(float volume01) {
    SetMixerVolume(MUSIC_VOLUME, ToDecibels(volume01), AudioGroup::Music);
}

void AudioManager::SetSfxMixerVolume(float volume01) {
    SetMixerVolume(SFX_VOLUME, ToDecibels(volume01), SfxAudioMixerGroup());
}

float AudioManager::GetMixerVolume(std::string_view key, AudioGroup mixer) {
    // The 0 for a foreign parameter is also the decibel value of full gain, so it can't be told
    // apart from a real reading.
    return key == MixerParameter(mixer) ? Audio::Decibels(mixer) : 0;
}

bool AudioManager::SetMixerVolume(std::string_view key, float volume, AudioGroup mixer) {
    if (key != MixerParameter(mixer)) return false;
    Audio::SetDecibels(mixer, volume);
    return true;
}

void AudioManager::PlayMusic(std::string_view id) {
    // A fade still running would go on lowering the volume restored below. Both steps come before
    // the lookup, so an unknown id throws with the earlier clip left in place at its normal
    // volume.
    _fadeOutMusicRoutine.Stop();
    _musicSource->SetVolume(_defaultMusicVolume);
    PlayOn(*_musicSource, _musicDatabase.GetAudioClip(id));
}

void AudioManager::StopMusic() {
    _musicSource->Stop();
}

void AudioManager::FadeOutMusic() {
    // Two fades at once would each take their share per frame and double the speed.
    _fadeOutMusicRoutine.Stop();
    _fadeOutMusicRoutine = StartRoutine(FadeOutMusicRoutine());
}

Routine AudioManager::FadeOutMusicRoutine() {
    while (_musicSource->Volume() > 0) {
        // Scaled by the frame time, so the speed does not depend on the frame rate: at a velocity
        // of 1, a source at volume 1 takes about a second.
        _musicSource->SetVolume(_musicSource->Volume() - _fadeOutMusicVelocity * Time::Delta());
        co_await NextFrame();
    }
}

std::string AudioManager::CurrentArena() const {
    if (selectedArena) {
        // A backend without a selection falls through to the scene names.
        if (std::optional<std::string> arena = selectedArena()) return *std::move(arena);
    }

    std::string arena = CITY_ARENA;
    // The last matching child decides, and with no match the city arena stands.
    for (const Ref<Object>& scene : Scenes::Root().Children()) {
        if (scene->name == "RaceMultiplayer") arena = CITY_ARENA;
        if (scene->name == "RaceMultiplayerTrack2") arena = TEMPLE_ARENA;
    }
    return arena;
}

void AudioManager::PlayRaceMusic() {
    // Any arena other than the temple, including an unknown one, gets the first track.
    PlayMusic(CurrentArena() == TEMPLE_ARENA ? MSC_RaceId_track2 : MSC_RaceId_track1);
}

void AudioManager::PlaySfx(std::string_view id, Ref<AudioSource> source) {
    PlayOn(*source, _sfxDatabase.GetAudioClip(id));
}

void AudioManager::PlayOneShotSfx(std::string_view id, Ref<AudioSource> source) {
    source->PlayOneShot(_sfxDatabase.GetAudioClip(id));
}

void AudioManager::TryPlayOneShotSfx(std::string_view id, Ref<AudioSource> source) {
    if (const AudioClip clip = _sfxDatabase.TryGetAudioClip(id)) source->PlayOneShot(clip);
}

void AudioManager::PlayPulsePipPick(Vec3 position) {
    AudioSource::PlayAt(_sfxDatabase.GetAudioClip(SFX_PulsePickUpId), position);
}

}  // namespace tandor
