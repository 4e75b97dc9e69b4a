/*
 * Offers a timeline two methods without parameters to call at chosen moments, and passes the
 * stored music key on to the audio manager.
 */
#pragma once

#include <string>

#include "client/app/audio/audio_manager.h"
#include "client/app/service_locator.h"

namespace tandor {

/// The music cues of the intro's timeline.
class CinematicEvents : public Component {
public:
    std::string levelIntroCinematicMusic;

    void PlayIntroCinematicMusic() {
        ServiceLocator::Get<AudioManager>()->PlayIntroCinematicMusic(levelIntroCinematicMusic);
    }
    void StopMusic() { ServiceLocator::Get<AudioManager>()->FadeOutMusic(); }
};

}  // namespace tandor
