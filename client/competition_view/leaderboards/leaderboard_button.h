#pragma once

#include "client/competition/leaderboards_service.h"
#include "client/screens/buttons/basic_button.h"
#include "platform/engine/ui/widgets/image.h"
#include "platform/engine/ui/widgets/label.h"
#include "platform/engine/ui/widgets/shape.h"

namespace tandor {

/// The tile of one leaderboard, with the player's rank. It can be pressed once the ranking is there.
class LeaderboardButton : public BasicButton {
public:
    Ref<ui::Label> arenaName_Text, arenaTypeText, rankText;
    Ref<ui::Image> leaderboardImage;
    Ref<ui::Shape> backgroundImage;
    Ref<Object> rankLoadingState, rankLoadedState, placeholder;

    /// Null shows the placeholder. The callback hears the arena id.
    Task<> ShowButton(std::shared_ptr<LeaderboardData> leaderboardData, Callback<std::string> onButtonClicked);
    void OnLeaderboardPressed();

private:
    void ShowRank();

    Callback<std::string> _OnButtonClicked;
    std::shared_ptr<LeaderboardData> _leaderboardData;
};

}  // namespace tandor
