#include "client/lobby/masks/select_mask_button.h"
#include "client/lobby/racers/collection_widgets.h"

namespace tandor {

void BuildLayout(SelectMaskButton& button) {
    const Portrait portrait = DressAsChoice(button, "YOUR MASK");
    button.selectedMaskImage = portrait.image;
    button.masksDownloadingLayout = portrait.loading;
    button.noMaskLayout = portrait.error;
    button.Clicked.Subscribe(button, &SelectMaskButton::OpenMaskSelectionScreen);
}

}  // namespace tandor
