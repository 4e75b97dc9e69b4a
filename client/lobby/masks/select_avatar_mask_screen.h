#pragma once

#include <memory>

#include "client/screens/ui_screen.h"

namespace tandor {

struct SelectAvatarMaskContext {};

/// Where the player picks the mask that others see.
class SelectAvatarMaskScreen : public UIScreen<SelectAvatarMaskContext> {
protected:
    Task<> Initialize(std::shared_ptr<SelectAvatarMaskContext>) override { return {}; }
};

void BuildLayout(SelectAvatarMaskScreen& screen);

}  // namespace tandor
