#pragma once

#include "client/screens/ui_screen.h"

namespace tandor {

/// The main lobby, where the player chooses what to play.
class ChooseGameScreen : public UIScreen<> {};

void BuildLayout(ChooseGameScreen& screen);

}  // namespace tandor
