#include "client/startup/client.h"

#include <cstdio>
#include <cstdlib>

#include "client/app/grab_screen_feature.h"
#include "client/app/settings/application_settings.h"
#include "client/app/settings/balancing_database.h"
#include "client/app/settings/environment_settings_provider.h"
#include "client/app/settings/rest_api_settings.h"
#include "client/devtools/console/debug_system_initialized_on_load.h"
#include "platform/engine/objects/scenes.h"
#include "platform/engine/storage/preferences.h"
#include "platform/engine/storage/profile.h"

namespace tandor {
namespace {

/// A malformed file stops the start here, rather than some screen much later.
void ReadSettings() {
    ApplicationSettings::Get();
    BalancingDatabase::Get();
    RestApitSettingsScriptableObject::Get();
    EnvironmentSettingsProvider().SelectedEnvironment();
}

}  // namespace

Client::Client(const ClientOptions& options) : Engine(options.engine) {
    Profile::Select(options.profile);
    EnvironmentConfigsContainer::SetOverlayFile(options.environmentFile);
    ReadSettings();

    // The start scene's first frame sends the checks of the connection, each with a time-out that runs while the frame
    // does; the preferences that the same frame needs are read before it, outside their time.
    Preferences::Load();

    if (options.debugConsole) DebugSystemInitializedOnLoad::OnInitializeOnLoad();
    GrabScreenFeature().Create();
    Scenes::Load("Start", options.startScene);
}

int RunClient(const ClientOptions& options) {
    try {
        return Client(options).Run();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s cannot start: %s\n", options.engine.title.c_str(), error.what());
        return EXIT_FAILURE;
    }
}

}  // namespace tandor
