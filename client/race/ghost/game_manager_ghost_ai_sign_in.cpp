/*
 * Takes the headless opponent from start-up to matchmaking as one chain of coroutines. When the
 * backend services are ready they call OnGameInitialized, which starts LoginInitialization; that
 * awaits LoginProcess and then waits in turn for _ghostLoggedIn and for a region list that is not
 * empty. OnPlayerLoggedInCallback makes both possible, since it sets the flag through
 * BEServicesManagerOnPlayerLoggedIn and then starts the region client. LoginProcess tells of a
 * failure by quitting and not by a result, so its caller has to ask IsQuitting before it goes on.
 */
#include <iostream>

#include "client/app/account/custodial_wallet_services_manager.h"
#include "client/app/service_locator.h"
#include "client/backend/be_services_manager.h"
#include "client/backend/connectivity/version_verifier.h"
#include "client/backend/rest_api_services_manager.h"
#include "client/competition/decks_service.h"
#include "client/race/ghost/game_manager_ghost_ai.h"
#include "client/race/race_dispatcher.h"
#include "client/race/relay/photon_regions_handler.h"
#include "platform/base/time.h"
#include "simulation/model/events.h"

namespace tandor {
namespace {

bool HasRegions() {
    const PhotonRegionsHandler::RegionList& regions = PhotonRegionsHandler::Regions();
    // The list can be null as well as empty, and both count as no regions yet.
    return regions && !regions->empty();
}

}  // namespace

// The ghost signs itself in with what its command line gives, loads its data and waits for the relay's regions, and
// then goes to the matchmaking (game_manager_ghost_ai.cpp).

// The four flags through which the build pipeline passes the app-signing key, and the ghost's own key.
const std::set<std::string> GameManagerGhostAI::Secrets = {"signingKeystore", "signingKeystorePassword",
                                                           "signingKeyAlias", "signingKeyAliasPassword", "ghostAPIKey"};

void GameManagerGhostAI::InitializeGameManager() {
    AllowSimulationChecksumInterval();
    InitializeBEServices();
    InitResolutionManager();
    // InputManager::OnCreate asks IsGhostAI and switches itself off when it is true.
    SetIsGhostAI(true);
    RaceDispatcher().On<sim::EventRaceEnded>().Subscribe(*this, &GameManagerGhostAI::PhotonRaceFinished);
}

// Unlike the ordinary manager it does not listen for the sign-in: it signs in by itself.
void GameManagerGhostAI::InitializeBEServices() {
    beServicesManager->GetObject().SetActive(true);
    beServicesManager->Initialize({*this, &GameManagerGhostAI::OnGameInitialized});
}

void GameManagerGhostAI::OnGameInitialized() {
    GameManager::OnGameInitialized();
    // Nothing awaits this task, so LoginInitialization catches its own errors and turns them into
    // a quit.
    LoginInitialization();
}

Task<> GameManagerGhostAI::LoginInitialization() {
    Log::Info("*****[{0}] Starting Log in process*****", NAME);
    try {
        co_await LoginProcess();
    } catch (const Canceled&) {
        // A cancellation is no failed sign-in, so it passes on without an error line or a failing
        // status.
        throw;
    } catch (const std::exception& error) {
        Log::Error("[{0}]:LoginInitialization()> The sign-in broke off: {1}", NAME, error.what());
        co_return QuitWithFailure();
    }
    // Quitting lets the current frame finish, so this coroutine would otherwise run on into the
    // wait and the matchmaking after a failed login.
    if (IsQuitting()) co_return;

    // The player's data loads after the login, and a load that never ends must not keep the process.
    const double loginDeadline = Time::Now() + LOGIN_TIME_LIMIT_SECONDS;
    // The clock starts once LoginProcess has returned, so the time its requests took does not
    // count: a return at 100 s gives a deadline of 160 s.
    co_await WaitUntil([this, loginDeadline] { return _ghostLoggedIn || Time::Now() >= loginDeadline; }, *this);
    // The flag decides and not the clock, so data that arrives just as the time runs out is still
    // accepted.
    if (!_ghostLoggedIn) {
        Log::Error("[{0}]:LoginInitialization()> The player's data did not load in {1} s.", NAME,
                   LOGIN_TIME_LIMIT_SECONDS);
        co_return QuitWithFailure();
    }

    Log::Info("*****[{0}] Setting arena... ({1})*****", NAME, arenaId);
    beServicesManager->SetArenaID(arenaId);
    SetMultiplayer(true);
    SelectMap(arenaId);
    Log::Info("*****[{0}] Starting Matchmaking in arena: {1} *****", NAME, beServicesManager->CurrentSelectedArena);
    SetUpMatchmakingCallbacks();

    // Without a relay that answers, no region list ever comes.
    const double deadline = Time::Now() + REGIONS_TIME_LIMIT_SECONDS;
    co_await WaitUntil([deadline] { return HasRegions() || Time::Now() >= deadline; }, *this);
    if (!HasRegions()) {
        Log::Error("[{0}]:LoginInitialization()> No region list came in {1} s.", NAME, REGIONS_TIME_LIMIT_SECONDS);
        co_return QuitWithFailure();
    }
    MatchmakingProcess();
}

Task<> GameManagerGhostAI::LoginProcess() {
    if (!co_await VersionVerifier::IsVersionValid()) {
        Log::Error("[{0}] MinVersion is not reached.*******", NAME);
        co_return QuitWithFailure();
    }
    // SetPropertiesToLogIn has already logged and quit when it returns false.
    if (!SetPropertiesToLogIn()) co_return;

    const Ref<RestApiServicesManager> api = beServicesManager->restApiServicesManager;
    const SignInResponse signIn = co_await api->SignInGhostAI("ghost-api-key", ghostAPIKey, "tandor", tandorId);
    if (!signIn.Success) {
        const std::string error = "BE: signing message error: " + signIn.Message;
        Log::Error("{0}", error);
        co_await OnPlayerLoggedInCallback(false, error);
        co_return QuitWithFailure();
    }

    Log::Info("Ghost AI successfully logged in: {0}", signIn.Message);
    // The wallet has to be set before the account request, whose answer is filled into it below.
    CustodialWalletServicesManager::SetCustodialWallet(std::make_shared<CustodialWallet>(
        LoginService::Firebase, signIn.Data.tandorUserId, signIn.Data.walletAddress, signIn.Data.walletType));

    const auto account = co_await api->GetAccountInfo();
    if (account.Success) {
        const auto wallet = CustodialWalletServicesManager::CustodialWallet();
        wallet->SetPlayfabID(account.Data.playerId);
        wallet->SetGlimsBalance(account.Data.glimsBalance);
        wallet->SetEmail(account.Data.email);
    } else {
        Log::Error("Failed to get account data{0}", account.Message);
        co_await OnPlayerLoggedInCallback(false, "Failed to get account data: " + account.Message);
    }

    Log::Info("Receiving player data");
    const auto login = co_await api->PlayerLogin();
    // On failure the callback only logs, which is why the quit follows separately.
    co_await OnPlayerLoggedInCallback(login.Success, login.Message);
    if (!login.Success) QuitWithFailure();
}

bool GameManagerGhostAI::SetPropertiesToLogIn() {
    CommandLineArguments arguments;
    ParseCommandLineArguments(arguments);

    bool complete = true;
    // Notes a missing flag and carries on, so that one run reports all the missing ones. A flag
    // without a value counts as present and stores an empty string.
    const auto take = [&](const char* name, std::string& field) {
        const auto found = arguments.find(name);
        if (found == arguments.end()) {
            Log::Error("There's no {0} argument", name);
            complete = false;
        } else {
            field = found->second;
        }
    };
    take("tandorId", tandorId);
    // The default "arena_02" does not stand in for a missing flag: the field keeps it, but the
    // sign-in still fails.
    take("arenaId", arenaId);
    take("ghostAPIKey", ghostAPIKey);
    if (complete) return true;

    Log::Error("[GameManagerGhostAI]:SetPropertiesToLogIn()> not all required elements were passed in the arguments.");
    QuitWithFailure();
    return false;
}

void GameManagerGhostAI::ParseCommandLineArguments(CommandLineArguments& arguments) const {
    arguments = ParseCommandLine(commandLine, Secrets, std::cout);
}

// The message is taken by value, so that the coroutine holds its own copy while it is suspended.
Task<> GameManagerGhostAI::OnPlayerLoggedInCallback(bool success, std::string errorMessage) {
    if (!success) {
        Log::Error("Error: {0}", errorMessage);
        co_return;
    }
    // The deck and the region client wait for this step. If it throws, the flag stays false and
    // the error ends in LoginInitialization's handler.
    co_await beServicesManager->LoginSucceed();
    BEServicesManagerOnPlayerLoggedIn();
    ServiceLocator::Get<PhotonRegionsHandler>()->StartClient();
}

void GameManagerGhostAI::BEServicesManagerOnPlayerLoggedIn() {
    DecksService::Init();
    DecksService::LoadAndSetGhostDeck();
    // Set last, because LoginInitialization takes it as the sign that the loading calls above have
    // been made.
    _ghostLoggedIn = true;
}

}  // namespace tandor
