#pragma once

#include <memory>

#include "client/screens/ui_screen.h"

namespace tandor {

/// Where a `SelectDrivonScreen` was opened from.
struct SelectDrivonContext {
    bool IsOpenedFromArena = false;
};

/// Where the player picks their racer.
class SelectDrivonScreen : public UIScreen<SelectDrivonContext> {
protected:
    Task<> Initialize(std::shared_ptr<SelectDrivonContext>) override { return {}; }
};

void BuildLayout(SelectDrivonScreen& screen);

}  // namespace tandor
