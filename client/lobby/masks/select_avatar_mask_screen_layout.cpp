#include "client/kit/kit.h"
#include "client/lobby/masks/select_avatar_mask_screen.h"

namespace tandor {

void BuildLayout(SelectAvatarMaskScreen& screen) {
    kit::Page(screen, "MASKS").OnBack(screen, &SelectAvatarMaskScreen::CloseScreen);
}

}  // namespace tandor
