#pragma once

#include "client/accounts/players/player_data.h"
#include "client/screens/buttons/basic_button.h"
#include "client/screens/widgets/remote_raw_image.h"

namespace tandor {

/// A lobby's button that shows the chosen mask and leads to the others.
class SelectMaskButton : public BasicButton {
public:
    Ref<Object> noMaskLayout, masksDownloadingLayout;
    Ref<RemoteRawImage> selectedMaskImage;

    void OpenMaskSelectionScreen();

protected:
    void OnStart() override;
    void OnEnable() override;

private:
    void CheckMaskToAdd();
    void OnMaskSelected(const PlayerMask& mask) { ShowMask(mask); }
    Task<> ShowMask(PlayerMask mask);
};

void BuildLayout(SelectMaskButton& button);

}  // namespace tandor
