/*
 * Replaces the settings files of a build and checks which environment, addresses and endpoint
 * paths come out of them. The build file names the environment, the container holds a record for
 * each, and an optional overlay file is laid over DEV. The replacements have to be made before the
 * provider is built or the endpoints are fetched, as that is when the files are read.
 */
#include <gmock/gmock.h>

#include "client/app/settings/environment_settings_provider.h"
#include "client/app/settings/rest_api_settings.h"
#include "platform/base/files.h"
#include "platform/engine/storage/profile.h"
#include "tests/support/client_test.h"

namespace tandor::test {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;
using Environment = ClientTest;

TEST_F(Environment, TheBuildNamesItsEnvironmentOrGetsInt) {
    // Read before anything is replaced, so this is what the test build's own file says.
    EXPECT_EQ(EnvironmentSettingsProvider().SelectedEnvironment(), EnvironmentKind::DEV);

    using enum EnvironmentKind;
    // Letter case and the line break at the end do not matter. A number is not taken as an
    // enumerator's value, so "5" falls back to INT like an unknown word.
    for (const auto& [text, kind] : {std::pair{"pRod\n", PROD}, {"editor", INT}, {"None", INT}, {"5", INT}}) {
        ReplaceAsset("settings/build_env.txt", text);
        EXPECT_EQ(EnvironmentSettingsProvider().SelectedEnvironment(), kind) << text;
    }
}

TEST_F(Environment, NoProviderComesOfAContainerWithoutTheBuildsEnvironment) {
    ReplaceAsset("settings/environments.json",
                 R"({"environmentConfigs": [{"Environment": "PROD", "ApiUrl": "http://prod/"}]})");
    ReplaceAsset("settings/build_env.txt", "rc");
    EXPECT_THAT([] { EnvironmentSettingsProvider(); }, ThrowsMessage<AssetError>(HasSubstr("no record for RC")));

    // The same container will do once the build asks for the record it has, so the other
    // environments may be missing.
    ReplaceAsset("settings/build_env.txt", "prod");
    EXPECT_EQ(EnvironmentSettingsProvider().GetAPIUrl(), "http://prod/");
}

TEST_F(Environment, AnOverlayChangesOnlyItsOwnMembersOfDev) {
    const std::string path = Profile::DataFolder() + "/overlay.json";
    WriteFileAtomically(path, R"({"ApiUrl": "http://here/", "ProbeUrl": "http://probe/"})");
    EnvironmentConfigsContainer::SetOverlayFile(path);

    EnvironmentSettingsProvider provider;
    EXPECT_EQ(provider.GetAPIUrl(), "http://here/");
    // The overlay does not mention this address, so DEV's own must still be there.
    EXPECT_NE(provider.GetCdnUrl(), "");

    // A configuration given directly replaces the addresses as a whole: the one for the CDN
    // becomes empty instead of keeping DEV's. The probe address belongs to the services and stays
    // as the overlay set it.
    provider.SetEnvironment(EnvironmentConfig{.Environment = EnvironmentKind::RC});
    EXPECT_EQ(provider.GetCdnUrl(), "");
    EXPECT_EQ(provider.Services().ProbeUrl, "http://probe/");

    // Choosing by kind goes back to the container's record, which the overlay does not touch for
    // INT.
    provider.SetEnvironment(EnvironmentKind::INT);
    EXPECT_NE(provider.GetAPIUrl(), "http://here/");
}

TEST_F(Environment, MalformedSettingsNameTheFileAndTheField) {
    ReplaceAsset("settings/environments.json", R"({"environmentConfigs": [{"ApiUrl": 5}]})");
    EXPECT_THAT([] { EnvironmentSettingsProvider(); },
                ThrowsMessage<std::exception>(AllOf(HasSubstr("environments.json"), HasSubstr("ApiUrl"))));

    // The misspelt member is intended: an unknown name is an error that names it, not something to
    // be passed over.
    ReplaceAsset("settings/endpoints.json", R"({"getDekcs": "decks"})");
    EXPECT_THAT(RestApitSettingsScriptableObject::Get,
                ThrowsMessage<std::exception>(AllOf(HasSubstr("endpoints.json"), HasSubstr("getDekcs"))));
}

TEST_F(Environment, EachEndpointIsReadByItsOwnNameAndOnlyTheSeasonsHaveAPathWithoutTheFile) {
    ReplaceAsset("settings/endpoints.json", R"({"getDeck": "decks/one", "quitRaceEndpoint": "race/quit"})");
    const RestApitSettingsScriptableObject& endpoints = RestApitSettingsScriptableObject::Get();
    EXPECT_EQ(endpoints.GetDeckEndPoint(), "decks/one");
    EXPECT_EQ(endpoints.QuitRaceEndPoint(), "race/quit");
    // "getDeck" is given and "getDecks" is not, so the two similar names must not be mixed up. A
    // path the file leaves out is empty, except for the two season paths, which have defaults.
    EXPECT_EQ(endpoints.GetDecksEndPoint(), "");
    EXPECT_EQ(endpoints.GetCurrentSeason(), "season/v1/get-current-season");
    EXPECT_EQ(endpoints.GetPlayersSeasonStats(), "season/v1/get-players-season-stats");
}

}  // namespace
}  // namespace tandor::test
