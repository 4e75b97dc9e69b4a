/*
 * Keeps the button's picture in step with the audio manager: ToggleMute only changes the manager's
 * state, and the picture follows through MutedStateChanged.
 */
#include "client/lobby/navigation/mute_sounds_behaviour.h"

#include "client/app/audio/audio_manager.h"
#include "client/app/service_locator.h"

namespace tandor {

void MuteSoundsBehaviour::OnEnable() {
    const auto audio = ServiceLocator::TryGet<AudioManager>();
    if (!audio) return;

    audio->MutedStateChanged.Subscribe(*this, &MuteSoundsBehaviour::SetButtonImage);
    // The event reports changes only, so the present state is read once here.
    SetButtonImage(audio->Muted());
}

void MuteSoundsBehaviour::ToggleMute() {
    if (const auto audio = ServiceLocator::TryGet<AudioManager>()) audio->SetMuted(!audio->Muted());
}

}  // namespace tandor
