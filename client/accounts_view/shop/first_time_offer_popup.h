#pragma once

#include "client/screens/ui_screen.h"

namespace tandor {

/// The shop's offer after the player's first finished race.
class FirstTimeOfferPopup : public UIScreen<> {
public:
    void OpenShop();
};

void BuildLayout(FirstTimeOfferPopup& popup);

}  // namespace tandor
