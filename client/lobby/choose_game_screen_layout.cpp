#include "client/kit/kit.h"
#include "client/lobby/choose_game_screen.h"

namespace tandor {

void BuildLayout(ChooseGameScreen& screen) {
    kit::Backdrop(screen);
    kit::Logo(kit::Bar(screen));
}

}  // namespace tandor
