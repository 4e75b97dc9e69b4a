/*
 * Takes a player through an arena: finding tournament runs, paying the entry fee, joining a race,
 * then reporting its result or quitting. Requests go out through restApiServicesManager, and the
 * replies become stored state, logs, alerts and callbacks. Runs that are found land in
 * TournamentsData under their arena's id, while CurrentSelectedArena names the arena that is paid
 * for and joined. JoinRace sets _raceId and _raceKey, which later calls send back, so it has to
 * come before SubmitRaceResult and GetRaceById.
 */
#include "client/app/service_locator.h"
#include "client/app/settings/environment_settings_provider.h"
#include "client/app/utilities/encoding_tools.h"
#include "client/backend/alert_constants.h"
#include "client/backend/be_services_manager.h"
#include "client/backend/rest_api_services_manager.h"
#include "platform/base/time.h"

namespace tandor {
namespace {

using Text = const std::string&;

constexpr int PVP_WINDOWS_UNAVAILABLE = 199;

// Picks, among the windows that have not ended, the one that starts first, so the input needs no
// order. A window includes its startTime but not its endTime. With now at 100 and windows 50-90,
// 200-300 and 120-150, the first is skipped, 200 gives way to 120, and the result is not open,
// with 120 as the start to wait for; at 120 it would be open. An empty list, or one whose windows
// have all ended, gives a default PvpOpenWindow.
PvpOpenWindow FindWindow(const std::vector<AlphaTestWindowData>& windows, std::int64_t now) {
    const AlphaTestWindowData* first = nullptr;
    for (const AlphaTestWindowData& window : windows) {
        if (now < window.endTime && (!first || window.startTime < first->startTime)) first = &window;
    }
    if (!first) return {};
    return now < first->startTime ? PvpOpenWindow{false, first->startTime} : PvpOpenWindow{true};
}

}  // namespace

Task<PvpOpenWindow> BEServicesManager::GetPvpOpenWindow() {
    constexpr PvpOpenWindow FAILED{false, PvpOpenWindow::UNKNOWN};
    const auto response = co_await restApiServicesManager->GetPvpOpenWindow();
    // Tested before the missing-data case, because a reply with this code and no windows would
    // otherwise get the default message instead of the one that shows the code.
    if (response.Data && response.Data->errorCode == PVP_WINDOWS_UNAVAILABLE) {
        Alert(Format("Sorry, something went wrong. PVP OPEN WINDOWS  Code = {0}. Refresh the page",
                     PVP_WINDOWS_UNAVAILABLE));
        co_return FAILED;
    }
    if (!response.Data || !response.Data->data) {
        Log::Error("[BEServicesManagerMobile]::GetPVPOpenWindow Failed > response: {0} ", response.Message);
        Alert(AlertConstants::DefaultErrorMessage);
        co_return FAILED;
    }
    co_return FindWindow(response.Data->data->openWindows, TimeService::NowLong());
}

void BEServicesManager::GetActiveTournaments(Callback<> callback) {
    const auto store = [this, callback](bool success, Text message, const std::vector<TournamentData>& runs) {
        // A failure only alerts: the stored tournaments stay as they were and callback is not run.
        if (!success) return Alert("Sorry, something went wrong. Error:" + message);
        // Clearing first keeps arenas that are absent from the reply from holding on to an old
        // run.
        TournamentsData.Clear();
        for (const TournamentData& run : runs) SetTournamentData(run, run.arenaId);
        callback();
    };
    restApiServicesManager->GetAllActiveTournaments(PublicKey(), PlayfabID(), {*this, store});
}

void BEServicesManager::GetActiveTournament(Text arenaId, Callback<> successCallback, Callback<> failureCallback) {
    const auto store = [=, this](bool success, Text, Text arena, bool exists,
                                 const std::optional<TournamentData>& run) {
        // The entry is written before either callback runs, so both find it updated. When no run
        // exists, a placeholder takes the place of whatever was stored for the arena.
        SetTournamentData(exists ? run : std::nullopt, arena);
        (success ? successCallback : failureCallback)();
    };
    restApiServicesManager->GetActiveTournament(PublicKey(), PlayfabID(), arenaId, {*this, store});
}

void BEServicesManager::QuitTournament(Text tournamentId, Callback<> successCallback, Callback<> failureCallback) {
    const auto finish = [=, this](bool success, Text message, int errorCode) {
        // Covers both kinds of failure, so failureCallback runs once and ahead of the alert. A
        // call without success gets the default message; one that succeeded but carries a nonzero
        // code gets a message with that code.
        if (!success || errorCode != 0) failureCallback();
        if (!success) {
            Log::Error("[BEServicesManagerMobile]::FinishRace Failed > response: {0} ", message);
            return Alert(AlertConstants::DefaultErrorMessage);
        }
        if (errorCode != 0)
            return Alert(
                Format("Sorry, something went wrong. QUIT TOURNAMENT  Code = {0}. Refresh the page", errorCode));

        Log::Info("[BEServicesManagerMobile]::EndTournament() SUCCESS : {0}", message);
        // Cleared before successCallback, which therefore finds no arena selected.
        CurrentSelectedArena.clear();
        successCallback();
    };
    restApiServicesManager->QuitTournament(PublicKey(), PlayfabID(), tournamentId, {*this, finish});
}

void BEServicesManager::GetTournamentById(Text tournamentId, Text arenaId, Callback<> callback) {
    const auto store = [=, this](bool success, Text message, int, const std::optional<TournamentData>& run) {
        if (success) {
            Log::Info("[GetTournamentById()] Success: response: {0} - tournament id = {1}", message, tournamentId);
            SetTournamentData(run, arenaId);
        } else {
            Log::Error("[GetTournamentById()] Failed callback: response: {0} - tournament id = {1}", message,
                       tournamentId);
        }
        // Runs after a failure too, when the stored entry is left as it was, so callback gets no
        // sign of whether the run was refreshed.
        callback();
    };
    restApiServicesManager->GetTournament(PublicKey(), PlayfabID(), tournamentId, {*this, store});
}

void BEServicesManager::SendTokensToPayFee() {
    const std::shared_ptr<ArenaCatalog> arena = TryGetArenaCatalog(CurrentSelectedArena);
    if (!arena) return OnSendTokensToPayFeeFailedCallback.Raise(AlertConstants::DefaultErrorMessage);

    Log::Info("[BaseBEServicesManager]:SendTokensToPayFee: GLIMS fee={0} - arenaId:{1}", arena->GetEntryFee(),
              arena->itemId);
    // Raised only when there is a fee, and ahead of the deck check, so listeners may see the
    // failed callback follow without a request having been sent.
    if (!arena->free_to_play) FeePaymentStarted.Raise();

    // An unset selectedDeck counts as having no deck, just like one that returns nothing.
    const std::optional<DeckDataObject> deck = selectedDeck ? selectedDeck() : std::nullopt;
    if (!deck) {
        Log::Error("[BaseBEServicesManager]:SendTokensToPayFee: no deck is selected");
        return OnSendTokensToPayFeeFailedCallback.Raise(AlertConstants::DefaultErrorMessage);
    }
    const auto announce = [this](bool success, Text message) {
        (success ? OnSendTokensToPayFeeSuccessCallback : OnSendTokensToPayFeeFailedCallback).Raise(message);
    };
    restApiServicesManager->PayArenaWithGLIMS(PublicKey(), PlayfabID(), arena->itemId, arena->free_to_play, *deck,
                                              payEntryFee, {*this, announce});
}

Task<GenericAsyncResponse<std::string>> BEServicesManager::JoinRace(Text selectedDrivonTokenAddress, Text raceId,
                                                                    Text trackId) {
    // The join time in Unix seconds is sent with the request, is the text that _raceKey is
    // computed from, and doubles as the race id outside multiplayer. A single-player race joined
    // at second 1700000000 gets that number as its _raceId, while a multiplayer race keeps the
    // raceId passed in.
    _initRaceTimestamp = ToText(Time::Utc().UnixSeconds());
    _raceId = isMultiplayerRace() ? raceId : _initRaceTimestamp;
    _raceKey = SHAGenerationHelper::GenerateHMACSHA256(
        _initRaceTimestamp, ServiceLocator::Get<EnvironmentSettingsProvider>()->Services().RaceKeySecret);

    // TournamentsData must hold an entry for the selected arena by now, since the result is
    // dereferenced at once.
    const std::string tournamentId = TournamentsData.GetTournamentByArenaId(CurrentSelectedArena)->id;
    return restApiServicesManager->JoinRace(PublicKey(), PlayfabID(), _initRaceTimestamp, _raceId, tournamentId,
                                            trackId, selectedDrivonTokenAddress, CurrentSelectedArena);
}

Task<> BEServicesManager::SubmitRaceResult(bool playerWon) {
    if (_initRaceTimestamp.empty())
        Log::Error("[BEServicesManagerMobile] FinishRace() - initRaceTimestamp is null or empty");
    // The outcome travels as a number: 1 for a win, 2 otherwise.
    const auto response = co_await restApiServicesManager->SubmitRaceResult(PublicKey(), PlayfabID(), _raceKey, _raceId,
                                                                            playerWon ? 1 : 2);
    if (response.Success) co_return;

    Log::Error("[BEServicesManager]::SubmitRaceResult() Failed > response: {0} ", response.Message);
    Alert(AlertConstants::DefaultErrorMessage);
    if (response.Data)
        Alert(Format("Sorry, something went wrong. SubmitRaceResult()-errorCode={0}.", response.Data->errorCode));
}

Task<GenericAsyncResponse<RaceData>> BEServicesManager::GetRaceById() {
    return restApiServicesManager->GetRace(PublicKey(), PlayfabID(), _raceId);
}

Task<EnvelopeResponse<RaceData>> BEServicesManager::GetActiveRace(Text tournamentId) {
    return restApiServicesManager->GetActiveRace(PublicKey(), PlayfabID(), tournamentId);
}

// Takes raceId by value so that the coroutine has its own copy, whatever happens to the caller's
// string while the request is pending.
Task<bool> BEServicesManager::QuitRace(std::string raceId) {
    const auto response = co_await restApiServicesManager->QuitRace(PublicKey(), PlayfabID(), raceId);
    if (response.Success) {
        Log::Info("[BEServicesManagerMobile]::QuitRace() SUCCESS");
    } else {
        Log::Error("[BEServicesManagerMobile]::QuitRace() Failed > response: {0} ", response.Message);
        Alert("Sorry, something went wrong. QuitRace() ERROR = " + response.Message);
    }
    co_return response.Success;
}

// The id kept by JoinRace takes precedence; the argument is used only while _raceId is empty.
Task<GenericAsyncResponse<RaceData>> BEServicesManager::CheckRaceReconnection(Text raceId) {
    return restApiServicesManager->GetRace(PublicKey(), PlayfabID(), _raceId.empty() ? raceId : _raceId);
}

// Stores a run as active whatever status it arrived with, which is why it takes its own copy.
// Without a run it stores a placeholder that has only the arena's id set and is not marked active,
// so a lookup by arena still finds an entry.
void BEServicesManager::SetTournamentData(std::optional<TournamentData> found, Text arenaId) {
    if (found) found->tournamentStatus = TournamentData::TournamentStatus::STATUS_ACTIVE;
    TournamentsData.AddOrUpdate(found.value_or(TournamentData{.arenaId = arenaId}), arenaId);
}

}  // namespace tandor
