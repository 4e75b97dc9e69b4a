/*
 * Looks up the local player's record by the id of the wallet.
 */
#include "client/lobby/racers/player_data_provider.h"

#include "client/accounts/players/players_data_manager.h"
#include "client/app/account/custodial_wallet_services_manager.h"
#include "client/app/service_locator.h"

namespace tandor {

std::shared_ptr<PlayerData> PlayerDataProvider::Get() {
    const std::string id = CustodialWalletServicesManager::CustodialWallet()->PlayfabId();
    const auto players = ServiceLocator::TryGet<PlayersDataManager>();
    // ContainsPlayerData gives the record itself, not a yes or no. An empty id is never looked up.
    return players && !id.empty() ? players->ContainsPlayerData(id) : nullptr;
}

}  // namespace tandor
