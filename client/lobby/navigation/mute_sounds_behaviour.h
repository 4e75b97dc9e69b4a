#pragma once

#include "platform/engine/ui/drawing/sprite.h"
#include "platform/engine/ui/widgets/control.h"
#include "platform/engine/ui/widgets/image.h"

namespace tandor {

/// Makes a button switch the sound off and on, and show which it is.
class MuteSoundsBehaviour : public Component {
public:
    ui::Sprite unmuteImage, muteImage;
    Ref<ui::Button> muteButton;

    void ToggleMute();

protected:
    void OnEnable() override;

private:
    void SetButtonImage(bool isMuted) { muteButton->icon->sprite = isMuted ? muteImage : unmuteImage; }
};

}  // namespace tandor
