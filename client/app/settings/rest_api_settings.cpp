/*
 * Describes the endpoint record for reflection and loads it from its asset. The descriptions stand
 * in this source and not in the header, so code that reads the record through reflection has to be
 * instantiated below them, as Get does.
 */
#include "client/app/settings/rest_api_settings.h"

#include "client/app/settings/settings_asset.h"

namespace tandor {

// The base needs a description of its own, or the two season paths would be invisible to code that
// walks the record's members. Both descriptions must be in the namespace of their types, because
// Boost.Describe finds them by argument-dependent lookup.
BOOST_DESCRIBE_STRUCT(SeasonEndpoints, (), (getCurrentSeason, getPlayersSeasonStats))

// A field list holds at most 52 names, and this one is full: further paths go into a base.
BOOST_DESCRIBE_STRUCT(RestApitSettingsScriptableObject, (SeasonEndpoints),
                      (nonceEndPoint, signInEndPoint, playerLoginEndPoint, getAccountInfoEndPoint, acceptHandleEndPoint,
                       generatePlayerHandle, getProfileEndPoint, getPlayersArenaAccessEndPoint, getArenaConfigEndPoint,
                       getActiveTournamentEndPoint, getAllActiveTournamentsEndPoint, getPaymentEndPoint,
                       generateTxEndPoint, placeTxEndPoint, payWithTandorWalletEndPoint, getRaceEndPoint,
                       joinRaceEndPoint, quitRaceEndpoint, createTournamentEndPoint, getActiveRaceEndPoint,
                       quitTournamentEndPoint, submitRaceResult, getTournamentEndPoint, alphaTestWindowEndPoint,
                       getCurrentTime, treasuryWalletEndPoint, getPvpOpenWindowEndPoint, getDrivonsEndPoint,
                       getUserNFTsEndPoint, joinLiveEvent, getLiveEvent, getActiveLiveEvent, getLiveEventWindows,
                       getBettingRound, getBettingSummary, sendGameAnalyticsEndPoint, getReceipts, claimRewards,
                       getRewardsList, getReward, getLeaderboardCyclesEndPoint, getLeaderboardCycleByIdEndPoint,
                       maskInfoEndPoint, getLeaderboardCampaignCyclesEndPoint,
                       getLeaderboardCampaignCycleWithIdEndPoint, submitDeck, getDecks, getDeck, deleteDeck,
                       minVersionUrl, requestAGhostUrl, completePurchaseEndPoint))

const RestApitSettingsScriptableObject& RestApitSettingsScriptableObject::Get() {
    // Callers share this one record, and the references that its getters return point into it.
    return SettingsAsset<RestApitSettingsScriptableObject>("settings/endpoints.json");
}

}  // namespace tandor
