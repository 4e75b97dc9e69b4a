#pragma once

#include <string>

#include "client/backend/records/arena_catalog.h"
#include "client/competition/be_tournament_manager.h"
#include "client/competition_view/collectibles_button.h"
#include "client/competition_view/tournaments/wins_and_losses_bar.h"
#include "client/lobby/arenas/player_arena_mmr_debug_visualizer.h"
#include "client/lobby/arenas/winning_rewards_widget.h"
#include "client/screens/buttons/basic_button.h"
#include "client/screens/buttons/lobby_button.h"
#include "client/screens/ui_screen.h"
#include "platform/engine/ui/widgets/image.h"
#include "platform/engine/ui/widgets/label.h"

namespace tandor {

/// The screen of the selected arena, whose play button settles the entry fee and then starts a race.
class ArenaLobbyScreen : public UIScreen<> {
public:
    Ref<Object> breadcrumbHolder, winBonusGo;
    Ref<ui::Label> titleText, description, deckName, activeBonusPriceTitleText, activeBonusPriceText;
    Ref<ui::Image> background, trackImage, trackLogo;
    Ref<LobbyButton> playButton;
    Ref<CollectiblesButton> deckButton;
    Ref<BasicButton> quitTournamentButton;
    Ref<WinsAndLosses_Bar> winsAndLossesBar;
    /// What one race won in the arena pays.
    Ref<WinningRewardsWidget> raceWinReward;
    Ref<PlayerArenaMMRDebugVisualizer> debugMMR;

    Task<> PlayButtonTriggered();
    void QuitTournamentTriggered();
    void ShowDeckContentsTriggered();
    void OpenSelectArena();
    void OpenSelectDeck();
    void ShowHowToPlay();
    void SwitchToChooseGameScreen();

    void ToggleScreenButtons(bool interactable);
    void TurnOnScreenButtons();

protected:
    Task<> Initialize() override;
    Task<> OnStartHide() override;

private:
    void ConfigureListeners(bool listen);
    void PopulateArenaAndDeck();
    void SetUpTournamentData(Callback<> getActiveTournamentCallback);
    void OnTournamentLoaded();
    void OnRequestFailed();
    void OnMatchmakingEnded() { playButton->StopLoading(true); }

    // The road from the play button to the race.
    void LockButtonsForPlay();
    void UnlockButtons();
    void ContinueWithPlayTriggeredFlow();
    void ReloadTournamentAndContinue();
    void OnTournamentChecked(const CheckContinueWithTournamentData& answer);
    void AskForFee();
    void ReportOutOfCoins();
    void PayFee();
    void OnPaymentFinished(bool succeed, const std::string& errorMessage, bool feeWasPaidJustNow);
    void OnPaymentFailed(const std::string& errorMessage);
    void ProcessPaymentFlow();
    void OnEnterGame();

    /// The arena on show.
    ArenaCatalog _arena;

    /// While false, a run that the player has paid for may be missing here, so no fee is asked for.
    bool _isTournamentKnown = false;
};

void BuildLayout(ArenaLobbyScreen& screen);

}  // namespace tandor
