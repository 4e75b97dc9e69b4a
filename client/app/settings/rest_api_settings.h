/*
 * Holds the backend paths as public strings, filled by reflection from one JSON asset, and offers
 * getters that return references to them without copying. A new path needs a field here and its
 * name in a description list in the source file; a getter is optional. The field's spelling is the
 * name that reflection reports, while a getter's name matters just to C++ callers, so the two may
 * differ. Records should come from Get(): one constructed directly has nothing but the two season
 * paths filled in.
 */
#pragma once

#include <string>

namespace tandor {

/// The two paths that the client knows without being told.
struct SeasonEndpoints {
    // There is no slash in front, so whatever joins the path to the base address has to see to the
    // separator. The initialiser gives it a value even in a record that nothing has been read
    // into.
    std::string getCurrentSeason = "season/v1/get-current-season";
    std::string getPlayersSeasonStats = "season/v1/get-players-season-stats";
};

/// The path of each backend operation below the API's base address, from settings/endpoints.json.
struct RestApitSettingsScriptableObject : SeasonEndpoints {
    // From here on the fields have no initialiser and stay empty until the asset is read. They
    // stand in the same order as the description list in the source file, which makes a forgotten
    // name easy to spot; a field left out of that list still compiles, but reflection does not see
    // it.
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
    // Spelt with a small p, unlike its neighbours. The description list has to repeat this
    // spelling exactly, or it does not compile.
    std::string quitRaceEndpoint;
    std::string createTournamentEndPoint;
    std::string getActiveRaceEndPoint;
    std::string quitTournamentEndPoint;
    std::string submitRaceResult;
    std::string getTournamentEndPoint;
    std::string alphaTestWindowEndPoint;
    // Holds the path of the request, not a time.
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
    // No getter wraps this one, so callers read the field itself.
    std::string completePurchaseEndPoint;

    /// Each path by the name that callers read it by.
    const std::string& NonceEndPoint() const { return nonceEndPoint; }
    const std::string& SignInEndPoint() const { return signInEndPoint; }
    const std::string& PlayerLoginEndPoint() const { return playerLoginEndPoint; }
    const std::string& GetAccountInfoEndPoint() const { return getAccountInfoEndPoint; }
    const std::string& AcceptHandleEndPoint() const { return acceptHandleEndPoint; }
    // The field behind this has no `EndPoint` suffix, so a search for the getter's name does not
    // lead to it.
    const std::string& GeneratePlayerHandleEndPoint() const { return generatePlayerHandle; }
    // Returns getProfileEndPoint; `Player` is added just in the getter's name.
    const std::string& GetPlayerProfileEndPoint() const { return getProfileEndPoint; }
    const std::string& GetPlayersArenaAccessEndPoint() const { return getPlayersArenaAccessEndPoint; }
    const std::string& GetArenaConfigEndPoint() const { return getArenaConfigEndPoint; }
    const std::string& GetActiveTournamentEndPoint() const { return getActiveTournamentEndPoint; }
    const std::string& GetAllActiveTournamentsEndPoint() const { return getAllActiveTournamentsEndPoint; }
    const std::string& GetPaymentEndPoint() const { return getPaymentEndPoint; }
    const std::string& GenerateTxEndPoint() const { return generateTxEndPoint; }
    const std::string& PlaceTxEndPoint() const { return placeTxEndPoint; }
    const std::string& PayWithTandorWalletEndPoint() const { return payWithTandorWalletEndPoint; }
    const std::string& GetRaceEndPoint() const { return getRaceEndPoint; }
    const std::string& JoinRaceEndPoint() const { return joinRaceEndPoint; }
    const std::string& QuitRaceEndPoint() const { return quitRaceEndpoint; }
    const std::string& CreateTournamentEndPoint() const { return createTournamentEndPoint; }
    const std::string& GetActiveRaceEndPoint() const { return getActiveRaceEndPoint; }
    const std::string& QuitTournamentEndPoint() const { return quitTournamentEndPoint; }
    // Differs from its field by the case of one letter, and gives the path to submit to, not a
    // result.
    const std::string& SubmitRaceResult() const { return submitRaceResult; }
    const std::string& GetTournamentEndPoint() const { return getTournamentEndPoint; }
    const std::string& AlphaTestWindowEndPoint() const { return alphaTestWindowEndPoint; }
    const std::string& GetCurrentTimeEndPoint() const { return getCurrentTime; }
    const std::string& TreasuryWalletEndPoint() const { return treasuryWalletEndPoint; }
    const std::string& GetPvpOpenWindowEndPoint() const { return getPvpOpenWindowEndPoint; }
    // Backed by getDrivonsEndPoint. The path for the user's NFTs is a separate field with its own
    // getter below.
    const std::string& GetDrivonNFTsEndPoint() const { return getDrivonsEndPoint; }
    const std::string& GetUserNFTsEndPoint() const { return getUserNFTsEndPoint; }
    const std::string& JoinLiveEventEndpoint() const { return joinLiveEvent; }
    // Backed by getLiveEvent; `ById` keeps it apart from the getter for the active event.
    const std::string& GetLiveEventByIdEndpoint() const { return getLiveEvent; }
    const std::string& GetActiveLiveEventEndPoint() const { return getActiveLiveEvent; }
    // Gives a path, although the name reads as if it gave the windows themselves.
    const std::string& GetLiveEventWindows() const { return getLiveEventWindows; }
    const std::string& GetBettingRoundEndpoint() const { return getBettingRound; }
    const std::string& GetBettingSummaryEndpoint() const { return getBettingSummary; }
    const std::string& SendGameAnalyticsEndPoint() const { return sendGameAnalyticsEndPoint; }
    const std::string& GetReceiptsEndPoint() const { return getReceipts; }
    const std::string& ClaimRewardsEndPoint() const { return claimRewards; }
    const std::string& GetRewardsListEndPoint() const { return getRewardsList; }
    // getReward and getRewardsList are separate paths of the same type, so returning the wrong one
    // would still compile.
    const std::string& GetRewardEndPoint() const { return getReward; }
    const std::string& GetLeaderboardCyclesEndPoint() const { return getLeaderboardCyclesEndPoint; }
    const std::string& GetLeaderboardCycleByIdEndPoint() const { return getLeaderboardCycleByIdEndPoint; }
    const std::string& GetMaskInfoEndPoint() const { return maskInfoEndPoint; }
    // The two campaign getters drop the `EndPoint` suffix that their fields carry.
    const std::string& GetLeaderboardCampaignCycles() const { return getLeaderboardCampaignCyclesEndPoint; }
    // The field has the singular `Cycle` where this name has the plural.
    const std::string& GetLeaderboardCampaignCyclesWithId() const { return getLeaderboardCampaignCycleWithIdEndPoint; }
    const std::string& SubmitDeckEndPoint() const { return submitDeck; }
    const std::string& GetDecksEndPoint() const { return getDecks; }
    // The fields getDeck and getDecks differ by one letter, and the compiler cannot notice a
    // mix-up.
    const std::string& GetDeckEndPoint() const { return getDeck; }
    const std::string& DeleteDeckEndPoint() const { return deleteDeck; }
    const std::string& MinVersionUrl() const { return minVersionUrl; }
    const std::string& RequestAGhostUrl() const { return requestAGhostUrl; }
    // Comes from the SeasonEndpoints base, so it has a built-in value to start from, as does the
    // getter below.
    const std::string& GetCurrentSeason() const { return getCurrentSeason; }
    const std::string& GetPlayersSeasonStats() const { return getPlayersSeasonStats; }

    /// Read once a run. Throws, naming the file and the field, when it is malformed.
    static const RestApitSettingsScriptableObject& Get();
};

}  // namespace tandor
