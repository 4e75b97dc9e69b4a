/*
 * Produces the JSON that turns a client toward this sandbox. The service addresses are the world's
 * url with a fixed path added, and the keys come from the world's secrets, so client and server
 * agree on both. The text therefore contains secrets and should be handled as one.
 */
#include "sandbox/environment.h"

#include "platform/base/crypto.h"
#include "sandbox/state/world.h"

namespace tandor::sandbox {
namespace {

/// The form in which an environment holds the analytics secret key.
std::string Scramble(const std::string& key) {
    // Reverses the key and then encodes it: "abc" becomes "cba" and then "Y2Jh". A reader has to
    // decode first and reverse afterwards.
    return ToBase64(std::string{key.rbegin(), key.rend()});
}

}  // namespace

std::string DescribeEnvironment(const World& world, const RelayEndpoints& relay) {
    // Paths are appended as they are and begin with a slash, so the url must not end in one.
    const std::string& url = world.url;
    const Secrets& secrets = world.secrets;
    Json environment = Json::Object({
        {"Environment", "DEV"},
        {"ApiUrl", url + "/api/"},
        {"CdnUrl", url + "/content/"},
        {"InviteUrl", url + "/pages/invite"},
        {"LiveUrl", url + "/pages/live"},
        {"TokenUrl", url + "/pages/cashier"},
        {"BaseUrl", url},
        {"OrvaneUrl", url + "/pages/lab"},
        {"BuyMasksUrl", url + "/pages/masks"},
        {"TermsOfServiceUrl", url + "/pages/terms"},
        {"PolicyOfUseUrl", url + "/pages/privacy"},
        {"GameAnalyticsGameKey", secrets.analyticsGameKey},
        {"GameAnalyticsSecretKey", Scramble(secrets.analyticsSecretKey)},
        {"GameAnalyticsUrl", url + "/analytics"},
        {"ProbeUrl", url + "/probe"},
        {"RaceKeySecret", secrets.raceKey},
        {"GhostApiKey", secrets.ghostApiKey},
        {"SocialSignInUrl", url + "/social/"},
        {"CloudAuthUrl", url + "/cloud/"},
        {"FractalAuthUrl", url + "/wallet-platform/"},
        {"FractalApiUrl", url + "/wallet-platform/"},
        {"FractalClientId", secrets.walletPlatformClientId},
        {"PhantomSessionPassword", secrets.walletSessionPassword},
        {"StoreUrl", url + "/store/"},
    });
    // Without a relay of its own, the build's DEV relay stands.
    if (!relay.nameServer.empty()) {
        // Both relay keys are set together or not at all, and the name server alone decides. An
        // application id without a name server is left out.
        environment.Set("PhotonAppId", relay.applicationId);
        environment.Set("RelayNameServer", relay.nameServer);
    }
    return environment.ToIndentedString() + "\n";
}

}  // namespace tandor::sandbox
