/*
 * Declares the lobby screen, whose widgets are public so that BuildLayout can fill them in. The
 * screen works through two groups of buttons that replace each other, and through answers from the
 * backend that arrive at different times.
 */
#pragma once

#include <vector>

#include "client/lobby/game_modes/game_mode_button.h"
#include "client/lobby/game_modes/multiplayer_window_closed_timer.h"
#include "client/lobby/navigation/menu_top_bar.h"
#include "client/lobby/promos/promo_popup_controller.h"
#include "client/lobby/season/season_progress_badge.h"
#include "client/screens/ui_screen.h"
#include "platform/base/json.h"
#include "platform/engine/ui/widgets/control.h"
#include "platform/engine/ui/widgets/label.h"

namespace tandor {

/// The main lobby, where the player chooses what to play.
class ChooseGameScreen : public UIScreen<> {
public:
    /// Its text is a pattern, in which `{0}` is the version.
    Ref<ui::Label> versionText;
    // SetButtonsToShow keeps exactly one of these two active.
    Ref<Object> lobbyButtonsGO, gameModeButtonsGO;
    Ref<ui::Button> playNowButton, pvePlayButton;
    Ref<GameModeButtonWithLoader> pvpPlayButton;
    // Two separate buttons for the same place; ToggleSpectatorButton shows one and hides the
    // other.
    Ref<Object> spectatorButtonEnabled, spectatorButtonDisabled;
    Ref<MultiplayerWindowClosedTimer> spectatorWindowClosedTimer;
    Ref<SeasonProgressBadge> seasonBadge;
    Ref<MenuTopBar_New> menuTopBar;
    // OnCreate goes through this list once and sets each object's visibility.
    std::vector<Ref<Object>> objectsToHideOnIOSProd;

    void PlayNowButtonTriggered();
    void GoBackToLobbyButtons();
    void SinglePlayerButtonTriggered();
    void MultiPlayerButtonTriggered();
    void ShowDeckContentPopup();
    // Used when the event is already running. Unlike EnableSpectatorButton, it has no countdown to
    // hide or unsubscribe from.
    void OnSpectatorWindowTimerFinished() { ToggleSpectatorButton(true); }

    void OpenSpectatorBrowser();
    void GoToDiscord();
    void InviteAFriendTriggered();

protected:
    void OnCreate() override;
    Task<> Initialize() override;
    Task<> OnShown() override;

private:
    void SetVersionText();
    void OfferDailyClaim();
    Task<> UpdateTokensAndSeasons();
    Task<> CheckAvailability();
    void OnSeasonLoaded(bool success);

    void SetButtonsToShow(bool showLobbyButtons);
    void TurnOffButtons();
    void TurnOnLobbyButtons();
    void DecksServiceOnDecksUpdated();
    void SetActiveTournaments();

    void GetLiveEventWindowsCallback(const Json& result);
    void EnableSpectatorButton();
    void ToggleSpectatorButton(bool enable);

    PromoPopupController _promoPopupController;
    // Set when the daily claim is first offered, so it is not offered again by this screen.
    bool _claimGlimsAlreadyShown = false;
    // Stays false until the backend has answered. It is remembered because the button's state must
    // be set again at each swap of the groups.
    bool _isPvpOpen = false;
};

void BuildLayout(ChooseGameScreen& screen);

}  // namespace tandor
