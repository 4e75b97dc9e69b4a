#pragma once

#include "client/backend/competition/leaderboard_rest_api.h"
#include "client/screens/widgets/remote_raw_image.h"
#include "platform/engine/ui/widgets/label.h"
#include "platform/engine/ui/widgets/shape.h"

namespace tandor {

/// One row of a ranking. The list hands it from player to player as it scrolls.
class LeaderboardItem : public ui::Widget {
public:
    Ref<ui::Shape> background, positionBackground;
    Ref<ui::Label> position, nickName, wins, rankChangeCount;
    Ref<ui::Icon> positionImage, rankChangeIcon;
    Ref<RemoteRawImage> mask;
    Ref<Object> maskLoadingIcon, noMask, currentPlayerIcon;

    void Configure(bool isCurrentPlayer, const LeaderboardRestAPI::PlayerRankingData& data);
    bool IsCurrentPlayer() const { return _isCurrentPlayer; }
    /// Whether its lower left or upper right corner lies in the area.
    bool IsVisible(ui::Box& area) const;

private:
    void SetPositionValue(int ranking);
    void SetRankingChange(int diff);
    void LoadAndSetMask(const std::string& playerId);
    Task<> ShowMask(std::string playerId, std::string maskUrl);

    std::string _playerId;
    bool _isCurrentPlayer = false;
};

}  // namespace tandor
