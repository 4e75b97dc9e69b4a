#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "client/screens/ui_screen.h"
#include "platform/engine/ui/ui.h"

namespace tandor {

class BasicButton;
class BETournamentManager;
class MatchmakingScreenLiveEventCallbacks;
class MatchmakingService;
class PhotonConnectionService;
class PhotonRegionsHandler;
class PhotonRoomService;
class UITimer;
namespace relay {
enum class DisconnectCause;
}
using DisconnectCause = relay::DisconnectCause;

/// Who hears that a `MatchmakingOverlay` has closed.
struct MatchmakingOverlayContext {
    Callback<> OnClosed;
};

/// Covers the arena lobby from the queue to the start of the race's load: the search, the live event, the relay room
/// and the wait for every member, with a way out of each stretch that can fail.
class MatchmakingOverlay : public UIScreen<MatchmakingOverlayContext> {
public:
    static constexpr const char* SEARCHING_TITLE = "searching...";
    static constexpr const char* MATCH_FOUND_TITLE = "match found!";

    Ref<ui::Label> title;
    Ref<BasicButton> cancelMatchmakingButton;
    Ref<Object> findingOpponent;
    Ref<Object> checkingLiveEvent;
    Ref<Object> inquiring;
    Ref<Object> justALittleLonger;
    Ref<Object> prepareYourself;
    Ref<Object> cancelling;
    Ref<UITimer> uiTimer;

    /// The cancel button's action.
    void CancelPressed();
    void MakeInteractableCancelButton(bool interactable);

    /// Whether the application is in the background, or has lost the focus.
    void GameIsOutOfFocus(bool outOfFocus);

protected:
    void OnAttach() override;
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;
    void OnFocus(bool focused) override { GameIsOutOfFocus(!focused); }
    void OnPause(bool paused) override { GameIsOutOfFocus(paused); }

    Task<> Initialize(std::shared_ptr<MatchmakingOverlayContext> context) override;
    Task<> OnStartShow() override;
    Task<> OnStartHide() override;
    Task<> OnHidden() override;

private:
    void ConfigureListeners(bool listen);
    void InitMatchmaking();
    void SetUpInitMatchmakingLayout();
    void StopSearchCountdown() { _startTimeout = false; }

    void OnPhotonRegionsReceived();
    void OnTicketCreatedSuccess();
    void OnPlayersMatched();
    void OnGetMatchId(const std::string& matchId, const std::string& region, int members);
    void OnLiveEventChecked(const std::string& region);
    void OnMatchmakingError(const std::string& text);
    void OnMatchmakingCancelled();
    void OnMatchmakingTimeout();

    void OnConnectedToMaster();
    void OnConnectionToMasterFailed();
    void OnJoinRoomFailed(std::int16_t code);
    /// The found match cannot reach its room: the player is told, and the overlay closes.
    void AbandonRoom();
    void OnClientDisconnected(DisconnectCause cause);
    void OnGameReadyToStart();
    Routine OnEveryoneJoinedRoomTimeout();
    Routine WaitTillEveryoneJoinedPhotonRoom();
    void ContinueToLoadScene();
    void StopTimedRoutines();

    /// The page that hosts the browser build is being closed.
    void MatchmakingOverlay_webGlPageCloseAttempt();
    Routine ShowPopupDelayed();
    void StopPopupShower();
    void CancelWaitAndShowPopup();
    /// What the queue's next cancel does: offer a rematch, after an automatic cancel, or close the overlay.
    void AnswerCancelsWithRematch(bool rematch);
    void ShowRematchPopup();

    /// Takes the overlay away; `OnClosed` follows once it is hidden.
    void Close();

    RoutineHandle _popupShower;
    float _timeToShowPopupLeft = 0;
    Ref<MatchmakingScreenLiveEventCallbacks> _liveEventCallbacks;
    Ref<PhotonRegionsHandler> _photonRegionsHandler;
    Ref<MatchmakingService> _matchmakingService;
    Ref<PhotonConnectionService> _photonConnectionService;
    Ref<PhotonRoomService> _photonRoomService;
    Ref<BETournamentManager> _beTournamentManager;
    std::string _matchId;
    float _findingOpponentTimeoutAux = 0;
    bool _startTimeout = false;
    bool _matchFound = false;
    bool _autoCanceled = false;
    /// The scene's load has begun for the match that was found.
    bool _loadStarted = false;
    int _matchmakingMembers = 0;
    Callback<> _onClosed;
    RoutineHandle _roomTimeout;
    RoutineHandle _roomWait;
};

void BuildLayout(MatchmakingOverlay& overlay);

}  // namespace tandor
