#include "client/startup/no_internet_popup.h"

namespace tandor {

Task<> NoInternetPopup::TryAgain() {
    SetActive(false);
    bootstrap->mobileLoader->SetActive(true);

    // A probe that fails at once would make it look as if the button did nothing.
    co_await RealDelay(0.5, *this);
    co_await bootstrap->StartApp();
}

}  // namespace tandor
