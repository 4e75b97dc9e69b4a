#pragma once

#include <string>

#include <boost/describe/class.hpp>

namespace tandor {

/// The addresses and keys of an environment that belong to the build: no remote configuration replaces them.
/// The keys are never committed; a local run gets them from its overlay.
struct OutsideServices {
    /// The page whose answer at start-up shows that the internet is there.
    std::string ProbeUrl;
    std::string GameAnalyticsUrl;
    std::string RaceKeySecret;
    std::string GhostApiKey;
    std::string SocialSignInUrl;
    std::string SocialWebClientId;
    std::string CloudAuthUrl;
    std::string CloudApiKey;
    std::string CloudAppId;
    std::string CloudProjectId;
    std::string FractalAuthUrl;
    std::string FractalApiUrl;
    std::string FractalClientId;
    std::string PhantomWalletUrl;
    std::string PhantomUrlScheme;
    std::string PhantomSessionPassword;
    std::string StoreUrl;
    /// The relay service's name server, as host:port. The relay's application id is the environment's `PhotonAppId`.
    std::string RelayNameServer;
};
BOOST_DESCRIBE_STRUCT(OutsideServices, (),
                      (ProbeUrl, GameAnalyticsUrl, RaceKeySecret, GhostApiKey, SocialSignInUrl, SocialWebClientId,
                       CloudAuthUrl, CloudApiKey, CloudAppId, CloudProjectId, FractalAuthUrl, FractalApiUrl,
                       FractalClientId, PhantomWalletUrl, PhantomUrlScheme, PhantomSessionPassword, StoreUrl,
                       RelayNameServer))

}  // namespace tandor
