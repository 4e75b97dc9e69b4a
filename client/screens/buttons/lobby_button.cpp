/*
 * Remembers the last offer, so that the layouts hidden during loading can be restored from it
 * afterwards.
 */
#include "client/screens/buttons/lobby_button.h"

namespace tandor {

void LobbyButton::SetLobbyButton(bool hasToPayFee, int arenaFee) {
    _hasToPayFee = hasToPayFee;
    _arenaFee = arenaFee;
    payArenaLayout->SetActive(hasToPayFee);
    payArenaLayoutCostFee->SetText(ToText(arenaFee));
    playNowLayout->SetActive(!hasToPayFee);
    iconArrow->SetActive(!hasToPayFee);
}

void LobbyButton::ShowLoading(bool disableButton) {
    ButtonWithLoader::ShowLoading(disableButton);
    payArenaLayout->SetActive(false);
    iconArrow->SetActive(false);
}

void LobbyButton::StopLoading(bool enableButton) {
    ButtonWithLoader::StopLoading(enableButton);
    // The base class also comes here from OnCreate and OnEnable. With the starting values, no fee
    // and 0, that shows the play layout and the arrow.
    SetLobbyButton(_hasToPayFee, _arenaFee);
}

}  // namespace tandor
