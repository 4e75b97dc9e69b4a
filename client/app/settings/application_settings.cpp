/*
 * Reads the record from its JSON asset on the first call and returns that same object afterwards.
 */
#include "client/app/settings/application_settings.h"

#include "client/app/settings/settings_asset.h"

namespace tandor {

const ApplicationSettings& ApplicationSettings::Get() {
    return SettingsAsset<ApplicationSettings>("settings/application.json");
}

}  // namespace tandor
