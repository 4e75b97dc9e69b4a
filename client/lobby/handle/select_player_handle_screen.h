#pragma once

#include "client/screens/ui_screen.h"

namespace tandor {

/// Where a new player chooses the name that others see.
class SelectPlayerHandleScreen : public UIScreen<> {};

}  // namespace tandor
