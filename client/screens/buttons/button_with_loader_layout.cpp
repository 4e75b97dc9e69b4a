/*
 * Builds a centred row on the button, fills it with equal squares for the fade animation, and
 * hands that animation over as the loading bar, which SetLoading then switches.
 */
#include "client/kit/kit.h"
#include "client/screens/buttons/button_with_loader.h"

namespace tandor {

void BuildLoadingBar(ButtonWithLoader& button, Color ink) {
    constexpr int SQUARES = 3;
    const auto bar = kit::Row(button, 16).Named("LoadingBar").At(ui::Anchor::Center).PassThrough();
    const auto squares = bar.With<SequencialAnimFadeInOutAlpha>();
    for (int square = 0; square < SQUARES; ++square) {
        squares->squaresToAnimate.push_back(kit::Surface(bar, {.color = ink, .radius = 5}).Size(24));
    }
    button.loadingBar = squares;
}

}  // namespace tandor
