#pragma once

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "client/race/game_manager.h"
#include "client/race/ghost/ghost_command_line.h"
#include "client/race/relay/photon_connection_service.h"

namespace tandor {
namespace sim {
struct EventRaceEnded;
}

class MatchmakingScreenLiveEventCallbacks;
class MatchmakingService;
class PhotonRegionsHandler;
class PhotonRoomService;

/// The game manager of the headless opponent: it signs in as the account that its command line names, queues in the
/// arena that it names, joins the match's room and races it, and quits when the race ends. Every failure quits too,
/// with a failing status, so that whoever started it never waits on a process that does nothing.
class GameManagerGhostAI : public GameManager {
public:
    /// The flags whose values the argument log never shows.
    static const std::set<std::string> Secrets;

    /// How long the player's data may take to load after the login.
    static constexpr double LOGIN_TIME_LIMIT_SECONDS = 60;
    /// How long the region client may take to publish its first result.
    static constexpr double REGIONS_TIME_LIMIT_SECONDS = 30;

    Ref<MatchmakingScreenLiveEventCallbacks> liveEventCallback;
    bool useCommandLineArgs = true;
    /// The program's words, its name first.
    std::vector<std::string> commandLine;

    std::string ghostAPIKey;
    std::string arenaId = "arena_02";
    std::string tandorId;

    /// The search has ended: in the match's room, with the match's id, or with the relay lost and no id.
    Event<bool, const std::string&> MatchmakingFinished;

    /// Prints the argument log to standard output, and fills `arguments` with the flags.
    void ParseCommandLineArguments(CommandLineArguments& arguments) const;
    /// False when a required flag is missing, after it has quit.
    bool SetPropertiesToLogIn();

protected:
    void InitializeGameManager() override;
    void InitializeBEServices() override;
    void BEServicesManagerOnPlayerLoggedIn() override;
    void OnGameInitialized() override;

    Task<> LoginInitialization();
    Task<> LoginProcess();
    Task<> OnPlayerLoggedInCallback(bool success, std::string errorMessage);
    void MatchmakingProcess();
    void SetUpMatchmakingCallbacks();

    void OnGetMatchId(const std::string& matchId, const std::string& region, int membersOfRoom);
    void OnConnectedToMaster();
    void OnConnectionToMasterFailed();
    void OnGameReadyToStart();
    void OnClientDisconnected(DisconnectCause cause);
    void OnMatchmakingError(const std::string& error);
    void OnMatchmakingQueueCancelled();
    void PhotonRaceFinished(const sim::EventRaceEnded& event);

private:
    /// The name that its log lines begin with.
    static constexpr const char* NAME = "GameManagerGhostAI";

    /// The current frame is finished first. What quits has logged an error already.
    static void QuitWithFailure();
    static bool IsQuitting();
    Routine PingRegionsAgain();
    void OnLiveEventChecked(bool streamed, const std::string& region);

    bool _ghostLoggedIn = false;
    Ref<PhotonRegionsHandler> _photonRegionsHandler;
    Ref<MatchmakingService> _matchmakingService;
    Ref<PhotonConnectionService> _photonConnectionService;
    Ref<PhotonRoomService> _photonRoomService;
    std::string _currentMatchId;
    int _membersOfRoom = 0;
    /// The regions are pinged again once at most, and the renewed result is waited for.
    bool _regionsPingedAgain = false;
    bool _regionsReceived = false;
};

}  // namespace tandor
