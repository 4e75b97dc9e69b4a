#pragma once

#include "client/screens/ui_screen.h"

namespace tandor {

/// Greets a new player.
class FTUEScreen : public UIScreen<> {};

}  // namespace tandor
