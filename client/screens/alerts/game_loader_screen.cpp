/*
 * Cycles through the loading view's hints, four seconds apiece, for as long as there are any.
 */
#include "client/screens/alerts/game_loader_screen.h"

namespace tandor {

Routine GameLoaderScreen::ShowInTurn() {
    constexpr double SECONDS_EACH = 4;
    // An empty list ends the routine. With three hints, turn 4 shows the one at index 1.
    for (std::size_t turn = 0; !textCarousels.empty(); ++turn) {
        title->SetText(textCarousels[turn % textCarousels.size()].title);
        subtitle->SetText(textCarousels[turn % textCarousels.size()].subtitle);
        co_await Delay(SECONDS_EACH);
    }
}

}  // namespace tandor
