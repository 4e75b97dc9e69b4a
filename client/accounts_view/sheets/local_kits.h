#pragma once

#include <memory>
#include <string>

#include "platform/kits/sign_in/cloud_auth.h"
#include "platform/kits/sign_in/social_sign_in.h"
#include "platform/kits/store/store_kit.h"
#include "platform/kits/wallet/wallet_connection.h"

// Where the account kits' implementations are chosen: the local ones, which ask the player with sheets in the window.
namespace tandor {

std::shared_ptr<ISocialSignIn> MakeSocialSignIn(const std::string& url);
std::shared_ptr<ICloudAuth> MakeCloudAuth(const std::string& url, const CloudAppOptions& options);
std::shared_ptr<IWalletConnection> MakeWalletConnection(WalletConnectionOptions options);
std::shared_ptr<IStoreKit> MakeStoreKit(const std::string& url);

}  // namespace tandor
