/*
 * Builds the local implementations behind the kit interfaces. Social sign-in, wallet and store
 * receive the static Ask of their sheet as a function, so they can get the player's answer without
 * naming the screens; cloud auth takes no such function.
 */
#include "client/accounts_view/sheets/local_kits.h"

#include "client/accounts_view/sheets/account_chooser_sheet.h"
#include "client/accounts_view/sheets/store_consent_sheet.h"
#include "client/accounts_view/sheets/wallet_consent_sheet.h"
#include "platform/engine/storage/device.h"
#include "platform/kits/sign_in/local_cloud_auth.h"

namespace tandor {

std::shared_ptr<ISocialSignIn> MakeSocialSignIn(const std::string& url) {
    return std::make_shared<LocalSocialSignIn>(url, AccountChooserSheet::Ask);
}

std::shared_ptr<ICloudAuth> MakeCloudAuth(const std::string& url, const CloudAppOptions& options) {
    return std::make_shared<LocalCloudAuth>(url, options);
}

std::shared_ptr<IWalletConnection> MakeWalletConnection(WalletConnectionOptions options) {
    return std::make_shared<LocalWalletConnection>(std::move(options), WalletConsentSheet::Ask);
}

std::shared_ptr<IStoreKit> MakeStoreKit(const std::string& url) {
    return std::make_shared<LocalStore>(url, Device::UniqueId(), StoreConsentSheet::Ask);
}

}  // namespace tandor
