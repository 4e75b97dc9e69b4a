/*
 * Checks that UseToolScene answers 2 for an unknown scene and, once the build is marked PROD, for
 * a known one too, which otherwise gives no code.
 */
#include "client/startup/tool_scenes.h"

#include "client/startup/client.h"
#include "tests/support/client_test.h"

namespace tandor::test {
namespace {

using StartUp = ClientTest;

TEST_F(StartUp, ToolScenesAreRefusedByAnUnknownNameAndInAProductionBuild) {
    ClientOptions options;
    EXPECT_EQ(UseToolScene("NoSuchScene", options), 2);
    EXPECT_EQ(UseToolScene("PathSample", options), std::nullopt);
    ReplaceAsset("settings/build_env.txt", "PROD");
    EXPECT_EQ(UseToolScene("PathSample", options), 2);
}

}  // namespace
}  // namespace tandor::test
