#pragma once

#include <string>

#include "client/content/racers/bot_wrapper.h"
#include "client/screens/buttons/basic_button.h"
#include "client/screens/widgets/remote_raw_image.h"

namespace tandor {

/// A lobby's button that shows the chosen racer and leads to the others.
class SelectDrivonButton : public BasicButton {
public:
    Ref<Object> downloadingLayout, errorLayout, drivonLayout, comingSoonLayout, editButton;
    Ref<RemoteRawImage> drivonImage;
    /// Optional, as is the note's text, which only the layout reads.
    Ref<Object> buttonTooltip;
    std::string tooltipMessage;
    bool isOnArena = false;

    void OpenDrivonScreen();

    /// It stays off while racers are not offered, whoever switches the screen's buttons on.
    void SetInteractable(bool isInteractable) override { BasicButton::SetInteractable(isInteractable && _isOffered); }

protected:
    void OnEnable() override;

private:
    Task<> FollowSelection();
    void OnDrivonChanged(std::shared_ptr<BotWrapper> racer);
    Task<> UpdateIcon(std::string imageUri);

    bool _isOffered = true;
};

void BuildLayout(SelectDrivonButton& button, bool isOnArena);

}  // namespace tandor
