#pragma once

#include <vector>

#include "client/backend/records/arena_catalog.h"
#include "client/race_view/results/finish_player_data.h"
#include "client/race_view/results/race_result_vexel_pod_ui.h"
#include "platform/engine/ui/widgets/control.h"

namespace tandor {

class RaceResultWatchAndBet;
class WinsAndLosses_Bar;

/// Closes a race with the finishing order, the tournament's standing and the rewards.
class RaceResultPopupUI : public Component {
public:
    Ref<ui::Image> trackLogo;
    Ref<Object> loadingResults;
    /// The sections that take the place of `loadingResults`.
    std::vector<Ref<Object>> results;
    Ref<Object> winLossSection;
    Ref<Object> playerItemsParent;
    /// Shown only after a win.
    Ref<ui::Label> title;
    Ref<Object> rewardsCaptionText;
    Ref<RaceResultVexelPodUI> vexelPod;
    Ref<RaceResultWatchAndBet> watchAndBet;
    Ref<WinsAndLosses_Bar> tournamentResults;
    Ref<ui::Button> continueButton;

    void HidePopup() { SetActive(false); }
    void ShowLoadingResults(std::vector<FinishPlayerData> finishPlayerData, const std::string& arenaId);
    /// The player may continue from the start, whatever is still loading.
    Task<> ShowPopupResults(bool didWinRace, int currentWins, int currentLosses, ArenaCatalog arena,
                            Callback<> closeCallback);
    void ContinueButtonTriggered();

private:
    void TurnOnOffResultSections(bool isLoading);
    Task<> ShowRewards();
    void HideRewards();
    Task<> SetPlayers();

    std::vector<FinishPlayerData> _finishPlayerData;
    Callback<> _closeCallback;
};

void BuildLayout(RaceResultPopupUI& popup);

}  // namespace tandor
