/*
 * Builds one router by passing it through every function that adds routes, the backend's by way of
 * an Api that knows the configured paths, the others directly.
 */
#include "sandbox/routes.h"

#include "sandbox/backend/api.h"

namespace tandor::sandbox {

Router AllRoutes(const std::string& buildFolder) {
    Router router;
    Api api{router, LoadJson(buildFolder + "/data/settings/endpoints.json")};
    // The list compiles only because its functions share one signature. A new one that takes a
    // Router belongs in the second list.
    for (const auto add : {AddArenaOperations, AddBettingOperations, AddCollectionOperations,
                           AddConfigurationOperations, AddDeckOperations, AddEventLogOperations, AddGhostOperations,
                           AddLeaderboardOperations, AddLiveEventOperations, AddMatchmakingOperations,
                           AddPaymentOperations, AddProfileOperations, AddRaceOperations, AddRewardOperations,
                           AddSeasonOperations, AddShopOperations, AddSignInOperations, AddTournamentOperations}) {
        add(api);
    }
    for (const auto add : {AddAnalyticsRoutes, AddContentRoutes, AddLocalAccountRoutes, AddPageRoutes, AddPictureRoutes,
                           AddStoreRoutes, AddWalletPlatformRoutes}) {
        add(router);
    }
    return router;
}

}  // namespace tandor::sandbox
