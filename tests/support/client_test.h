#pragma once

#include "client/app/service_locator.h"
#include "client/app/settings/environment_settings_provider.h"
#include "platform/base/files.h"
#include "platform/engine/content/asset_files.h"
#include "platform/engine/storage/profile.h"
#include "tests/support/main/log_capture.h"
#include "tests/support/network_test.h"

namespace tandor::test {

/// For the client's services one at a time, without its start scene.
class ClientTest : public NetworkTest {
protected:
    /// Ends the run and begins another on the same profile.
    void Restart() { engine.emplace(EngineOptions{.clock = &clock}); }

    /// Hides a shipped asset behind another for the rest of the run.
    static void ReplaceAsset(const std::string& path, std::string_view bytes) {
        const std::string folder = Profile::CacheFolder() + "/replaced-assets";
        WriteFileAtomically(folder + "/" + path, bytes);
        AssetFiles::MountFolder(folder);
    }

    LogCapture log;
};

/// The same, in an environment whose backend is the scripted server.
class BackendTest : public ClientTest {
protected:
    BackendTest() {
        environment->SetEnvironment({.Environment = EnvironmentKind::DEV,
                                     .ApiUrl = server.Url("/"),
                                     .CdnUrl = server.Url("/content/"),
                                     .BaseUrl = server.Url()});
    }

    Ref<EnvironmentSettingsProvider> environment =
        ServiceLocator::Register(std::make_shared<EnvironmentSettingsProvider>());
};

}  // namespace tandor::test
