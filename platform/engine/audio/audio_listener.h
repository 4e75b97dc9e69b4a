#pragma once

#include "platform/engine/audio/audio.h"
#include "platform/engine/math.h"
#include "platform/engine/objects/component.h"

namespace tandor {

/// The ears for positional sounds; it belongs on the camera. Of several, the one enabled last hears.
class AudioListener : public Component {
public:
    /// Sounds are at full volume up to the near distance, and silent from the far one on.
    float nearDistance = 15;
    float farDistance = 150;

    /// How a sound at a place in the world is heard. With no listener it is heard as it is.
    static AudioLevel LevelAt(Vec3 position);

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace tandor
