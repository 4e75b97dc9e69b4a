#pragma once

#include <vector>

#include "platform/engine/input/key.h"
#include "platform/engine/ui/canvas.h"

namespace tandor {

/// Fades the HUD out when the race ends, and lets a spectator hide its canvases with keys. Space switches them all.
class CanvasUIToggleController : public Component {
public:
    /// A canvas, and the key that switches it.
    struct ToggleData {
        Ref<ui::Canvas> Canvas;
        tandor::Key Key;
    };

    std::vector<ToggleData> SpectatorToggleCanvases;
    std::vector<Ref<ui::Group>> fadeOutCanvasGroups;
    /// Seconds.
    float fadeOutDuration = 1;

protected:
    void OnStart() override;
    void OnUpdate() override;

private:
    void OnRaceEnded();
    bool HasActiveCanvas() const;

    bool _isSpectator = false;
};

}  // namespace tandor
