#pragma once

#include <string>

namespace tandor {

/// The two paths that the client knows without being told.
struct SeasonEndpoints {
    std::string getCurrentSeason = "season/v1/get-current-season";
    std::string getPlayersSeasonStats = "season/v1/get-players-season-stats";
};

/// The path of each backend operation below the API's base address, from settings/endpoints.json.
struct RestApitSettingsScriptableObject : SeasonEndpoints {
    std::string nonceEndPoint;
    std::string signInEndPoint;
    std::string playerLoginEndPoint;
    std::string getAccountInfoEndPoint;
    std::string acceptHandleEndPoint;
    std::string generatePlayerHandle;
    std::string getProfileEndPoint;
    std::string getPlayersArenaAccessEndPoint;
    std::string getArenaConfigEndPoint;
    std::string getActiveTournamentEndPoint;
    std::string getAllActiveTournamentsEndPoint;
    std::string getPaymentEndPoint;
    std::string generateTxEndPoint;
    std::string placeTxEndPoint;
    std::string payWithTandorWalletEndPoint;
    std::string getRaceEndPoint;
    std::string joinRaceEndPoint;
    std::string quitRaceEndpoint;
    std::string createTournamentEndPoint;
    std::string getActiveRaceEndPoint;
    std::string quitTournamentEndPoint;
    std::string submitRaceResult;
    std::string getTournamentEndPoint;
    std::string alphaTestWindowEndPoint;
    std::string getCurrentTime;
    std::string treasuryWalletEndPoint;
    std::string getPvpOpenWindowEndPoint;
    std::string getDrivonsEndPoint;
    std::string getUserNFTsEndPoint;
    std::string joinLiveEvent;
    std::string getLiveEvent;
    std::string getActiveLiveEvent;
    std::string getLiveEventWindows;
    std::string getBettingRound;
    std::string getBettingSummary;
    std::string sendGameAnalyticsEndPoint;
    std::string getReceipts;
    std::string claimRewards;
    std::string getRewardsList;
    std::string getReward;
    std::string getLeaderboardCyclesEndPoint;
    std::string getLeaderboardCycleByIdEndPoint;
    std::string maskInfoEndPoint;
    std::string getLeaderboardCampaignCyclesEndPoint;
    std::string getLeaderboardCampaignCycleWithIdEndPoint;
    std::string submitDeck;
    std::string getDecks;
    std::string getDeck;
    std::string deleteDeck;
    std::string minVersionUrl;
    std::string requestAGhostUrl;
    std::string completePurchaseEndPoint;

    /// Read once a run. Throws, naming the file and the field, when it is malformed.
    static const RestApitSettingsScriptableObject& Get();
};

}  // namespace tandor
