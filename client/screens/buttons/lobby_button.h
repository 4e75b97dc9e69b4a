#pragma once

#include "client/screens/buttons/button_with_loader.h"

namespace tandor {

/// The arena lobby's main button, which offers either to pay the fee or to play.
class LobbyButton : public ButtonWithLoader {
public:
    Ref<Object> payArenaLayout, playNowLayout, iconArrow;
    Ref<ui::Label> payArenaLayoutCostFee;

    void SetLobbyButton(bool hasToPayFee, int arenaFee);

    void ShowLoading(bool disableButton) override;
    void StopLoading(bool enableButton) override;

private:
    bool _hasToPayFee = false;
    int _arenaFee = 0;
};

}  // namespace tandor
