#include "client/kit/kit.h"
#include "client/lobby/racers/select_drivon_screen.h"

namespace tandor {

void BuildLayout(SelectDrivonScreen& screen) {
    kit::Page(screen, "RACERS").OnBack(screen, &SelectDrivonScreen::CloseScreen);
}

}  // namespace tandor
