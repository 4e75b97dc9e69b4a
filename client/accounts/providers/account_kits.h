#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/kits/sign_in/cloud_auth.h"
#include "platform/kits/sign_in/social_sign_in.h"
#include "platform/kits/wallet/wallet_connection.h"

namespace tandor {

/// Makes the device's kits that the sign-in providers work with. The start-up installs the ones of this build.
struct AccountKits {
    std::function<std::shared_ptr<ISocialSignIn>(const std::string& url)> socialSignIn;
    std::function<std::shared_ptr<ICloudAuth>(const std::string& url, const CloudAppOptions& options)> cloudAuth;
    std::function<std::shared_ptr<IWalletConnection>(WalletConnectionOptions options)> walletConnection;
};

}  // namespace tandor
