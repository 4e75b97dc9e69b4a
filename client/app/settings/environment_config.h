#pragma once

#include <string>

#include "platform/base/describe.h"

namespace tandor {

/// `None` marks a record that describes no environment. Developer features show everywhere but in `PROD`.
BOOST_DEFINE_ENUM_CLASS(EnvironmentKind, Editor, DEV, INT, RC, PREVIEW, PROD, None)

/// The addresses and keys of one backend environment. The remote configuration may replace it as a whole.
struct EnvironmentConfig {
    EnvironmentKind Environment = EnvironmentKind::None;
    std::string PhotonAppId;
    std::string ApiUrl;
    std::string CdnUrl;
    std::string InviteUrl;
    std::string LiveUrl;
    std::string TokenUrl;
    std::string BaseUrl;
    std::string OrvaneUrl;
    std::string BuyMasksUrl;
    std::string TermsOfServiceUrl;
    std::string PolicyOfUseUrl;
    std::string GameAnalyticsGameKey;
    /// In the scrambled form that the analytics client decodes.
    std::string GameAnalyticsSecretKey;
};
BOOST_DESCRIBE_STRUCT(EnvironmentConfig, (),
                      (Environment, PhotonAppId, ApiUrl, CdnUrl, InviteUrl, LiveUrl, TokenUrl, BaseUrl, OrvaneUrl,
                       BuyMasksUrl, TermsOfServiceUrl, PolicyOfUseUrl, GameAnalyticsGameKey, GameAnalyticsSecretKey))

}  // namespace tandor
