/*
 * Fills a button with a provider's name and picture, and on a click passes that provider to the
 * callback given to Init.
 */
#include "client/accounts_view/login/login_button.h"

#include "client/app/service_locator.h"
#include "client/app/utilities/action_extenstion_helpers.h"
#include "client/content/sprites/sprite_database_manager.h"

namespace tandor {

void LoginButton::Init(Ref<IAuthAndPaymentService> service, Callback<Ref<IAuthAndPaymentService>> callback) {
    _service = std::move(service);
    _callback = std::move(callback);
    messageTxt->SetText(_service->Name());
    // The enumerator's name doubles as the sprite id, so the two must be renamed together. The
    // lambda reads _service, since the parameter has been moved from.
    ServiceLocator::TryOnService<SpriteDatabaseManager>(
        [this](auto sprites) { image->sprite = sprites->GetSpriteById(EnumName(_service->Type())); });
}

void LoginButton::OnButtonClick() {
    ActionExtenstionHelpers::TryInvoke(_callback, _service);
}

}  // namespace tandor
