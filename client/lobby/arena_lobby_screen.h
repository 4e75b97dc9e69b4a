#pragma once

#include "client/screens/ui_screen.h"

namespace tandor {

/// Where the player's tournament in an arena stands, and where its next race starts.
class ArenaLobbyScreen : public UIScreen<> {};

}  // namespace tandor
