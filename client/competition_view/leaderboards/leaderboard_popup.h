#pragma once

#include "client/competition/leaderboards_service.h"
#include "client/competition_view/leaderboards/leaderboard_item.h"
#include "client/screens/ui_screen.h"
#include "platform/base/date_time.h"
#include "platform/engine/ui/widgets/recycling_list.h"
#include "platform/engine/ui/widgets/scroll_view.h"
#include "platform/engine/ui/widgets/toggle.h"

namespace tandor {

struct LeaderboardPopupContext {
    /// Empty for the campaign.
    std::string SelectedArenaId;
};

/// One leaderboard's ranking, with tabs for the others. The player's own row stays in sight wherever the list stands.
class LeaderboardPopup : public UIScreen<LeaderboardPopupContext> {
public:
    /// Makes a tab with that title in `arenaTogglesParent`.
    std::function<Ref<ui::Toggle>(const std::string& title)> addArenaToggle;
    Ref<Object> arenaTogglesParent;
    Ref<ui::Label> week, arenaName;
    Ref<ui::Image> arenaIcon;
    Ref<ui::RecyclingList> scroller;
    Ref<ui::ScrollView> scrollerRect;
    Ref<Object> loaderImage, errorMessage, dataListParent;
    Ref<LeaderboardItem> currentPlayerStaticItem;

    void OnDiscordButtonHit();
    void GoToMainMenu();
    void OnFillItem(int index, Object& row);

    /// The moment in the device's own time.
    static DateTime UnixTimeStampToDateTime(std::int64_t seconds);

protected:
    Task<> Initialize(std::shared_ptr<LeaderboardPopupContext> context) override;
    Task<> OnHidden() override;
    void OnLateUpdate() override { VerifyIfCurrentPlayerIsVisible(); }

private:
    enum class View { Loader, Error, List };

    Task<> ConfigureScreen(std::string arenaId);
    void SetToggles(const LeaderboardsService::List& leaderboards);
    void SetArenaInfo(const std::string& arenaId);
    void SetCycle(std::int64_t endTime);
    void ShowRanking(LeaderboardRestAPI::RankingData ranking);
    void ShowView(View view);
    void OnArenaChosen(const std::string& arenaId);
    void VerifyIfCurrentPlayerIsVisible();

    LeaderboardRestAPI::RankingData _ranking;
    std::vector<std::pair<std::string, Ref<ui::Toggle>>> _arenaToggles;
    std::string _currentSelectedArena;
};

void BuildLayout(LeaderboardPopup& popup);

}  // namespace tandor
