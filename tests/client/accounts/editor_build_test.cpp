/*
 * Checks that once the settings name the Editor platform, the Fractal session key ends in the
 * current working directory, so that processes run from two folders use different keys.
 */
#include <filesystem>

#include "client/accounts/auth_and_payment_service.h"
#include "client/accounts/providers/fractal_services_manager.h"
#include "client/app/settings/application_settings.h"
#include "tests/support/client_test.h"

namespace tandor::test {
namespace {

class EditorBuild : public ClientTest {
protected:
    static std::string FractalSessionKey() {
        const auto fractal = AuthAndPaymentService::FindService(LoginService::Fractal);
        return dynamic_cast<const FractalServicesManager&>(*fractal).FractalSession();
    }
};

TEST_F(EditorBuild, KeepsThePlatformSessionOfEachWorkingFolderApart) {
    std::string settings = AssetFiles::Read("settings/application.json");
    const size_t phone = settings.find("\"Phone\"");
    ASSERT_NE(phone, std::string::npos);
    // The seven characters replaced are the word with both its quotes, so the file stays valid
    // JSON; only the first match changes.
    ReplaceAsset("settings/application.json", settings.replace(phone, 7, "\"Editor\""));
    ASSERT_EQ(ApplicationSettings::Get().platform, BuildPlatform::Editor);
    EXPECT_EQ(FractalSessionKey(), "FractalServicesManager.Session-" + std::filesystem::current_path().string());
}

}  // namespace
}  // namespace tandor::test
