#pragma once

#include "client/startup/bootstrap.h"

namespace tandor {

/// Takes the loading view's place while start-up finds no internet, and lets the player try again.
class NoInternetPopup : public Component {
public:
    Ref<Bootstrap> bootstrap;

    Task<> TryAgain();

protected:
    void OnEnable() override { bootstrap->mobileLoader->SetActive(false); }
};

void BuildLayout(NoInternetPopup& popup);

}  // namespace tandor
