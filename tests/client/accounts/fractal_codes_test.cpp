/*
 * Pins the exact strings that the code helpers return for one fixed code.
 */
#include <gtest/gtest.h>

#include "client/accounts/providers/fractal_rest_api.h"

namespace tandor {
namespace {

constexpr const char* CODE = "9F2C4A1E-77B0-4D3A-A5C8-1B2E3F405D6E";

TEST(FractalCodes, TheChallengeIsTheDigestOfTheCodeAndTheVerifierTheCodeItselfInUrlSafeBase64) {
    EXPECT_EQ(FractalRestApi::ToURLSafe("OmL+EGYyyd5qP0YSuL+e4cw/Zu3GNLtSsaZbwBRvrCM=="),
              "OmL-EGYyyd5qP0YSuL-e4cw_Zu3GNLtSsaZbwBRvrCM");
    EXPECT_EQ(FractalRestApi::GetCodeChallenge(CODE), "OmL-EGYyyd5qP0YSuL-e4cwnZu3GNLtSsaZbwBRvrCM");
    // The 36 characters make twelve groups of three bytes, so their 48 base64 characters need no
    // padding.
    EXPECT_EQ(FractalRestApi::GetCodeVerifier(CODE), "OUYyQzRBMUUtNzdCMC00RDNBLUE1QzgtMUIyRTNGNDA1RDZF");
}

}  // namespace
}  // namespace tandor
