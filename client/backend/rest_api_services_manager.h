#pragma once

#include "client/app/service_locator.h"
#include "client/app/settings/rest_api_settings.h"
#include "platform/engine/objects/component.h"

namespace tandor {

/// The front door to the backend's REST clients.
class RestApiServicesManager : public Component {
public:
    const RestApitSettingsScriptableObject& Settings() const { return RestApitSettingsScriptableObject::Get(); }

protected:
    void OnStart() override { ServiceLocator::Register<RestApiServicesManager>(*this); }
};

}  // namespace tandor
