#pragma once

#include <string>

#include "client/screens/buttons/basic_button.h"
#include "platform/engine/ui/widgets/control.h"
#include "platform/engine/ui/widgets/label.h"

namespace tandor {

/// Shows the player's tokens, with buttons to refresh the balance and to buy more.
class TopCoinLayoutUI : public Component {
public:
    Ref<ui::Label> tokenAmountText;
    Ref<ui::Button> refreshButton;
    Ref<BasicButton> buyButton;
    Ref<Object> loadingBar;

    Task<> CallUpdateTokenBalances();
    void OnBuyCoinsPressed();

    /// These act on the refresh button too.
    void ToggleBuyButton(bool enable);
    void EnableBuyButton() { ToggleBuyButton(true); }
    /// After a failed search, whatever went wrong.
    void EnableBuyButton(const std::string&) { EnableBuyButton(); }
    void DisableBuyButton() { ToggleBuyButton(false); }

    void OnHoverEnter() { OfferRefresh(true); }
    void OnHoverExit() { OfferRefresh(false); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnTokenBalancesUpdatedHandler();
    void OfferRefresh(bool offer);

    bool _isUpdateBalancing = false;
};

void BuildLayout(TopCoinLayoutUI& coins);

}  // namespace tandor
