/*
 * Declares a component that ties a caption and a picture to one sign-in service; the owner assigns
 * both widgets, then calls Init, then routes clicks to OnButtonClick.
 */
#pragma once

#include "client/accounts/i_auth_and_payment_service.h"
#include "platform/engine/ui/widgets/image.h"
#include "platform/engine/ui/widgets/label.h"

namespace tandor {

/// Makes a button stand for one sign-in provider.
class LoginButton : public Component {
public:
    Ref<ui::Label> messageTxt;
    Ref<ui::Image> image;

    void Init(Ref<IAuthAndPaymentService> service, Callback<Ref<IAuthAndPaymentService>> callback);
    void OnButtonClick();

private:
    Ref<IAuthAndPaymentService> _service;
    Callback<Ref<IAuthAndPaymentService>> _callback;
};

}  // namespace tandor
