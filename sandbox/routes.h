#pragma once

#include <string>

#include "sandbox/http/router.h"

namespace tandor::sandbox {

class Api;

/// Every route of the sandbox. The backend's paths come from the same settings file as the client's.
Router AllRoutes(const std::string& buildFolder);

// The backend, a file for each.
void AddArenaOperations(Api& api);
void AddBettingOperations(Api& api);
void AddCollectionOperations(Api& api);
void AddConfigurationOperations(Api& api);
void AddDeckOperations(Api& api);
void AddEventLogOperations(Api& api);
void AddGhostOperations(Api& api);
void AddLeaderboardOperations(Api& api);
void AddLiveEventOperations(Api& api);
void AddMatchmakingOperations(Api& api);
void AddPaymentOperations(Api& api);
void AddProfileOperations(Api& api);
void AddRaceOperations(Api& api);
void AddRewardOperations(Api& api);
void AddSeasonOperations(Api& api);
void AddShopOperations(Api& api);
void AddSignInOperations(Api& api);
void AddTournamentOperations(Api& api);

// The other services.
void AddAnalyticsRoutes(Router& router);
void AddContentRoutes(Router& router);
void AddLocalAccountRoutes(Router& router);
void AddPageRoutes(Router& router);
void AddPictureRoutes(Router& router);
void AddStoreRoutes(Router& router);
void AddWalletPlatformRoutes(Router& router);

}  // namespace tandor::sandbox
