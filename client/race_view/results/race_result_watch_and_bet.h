#pragma once

#include <optional>

#include "client/backend/records/betting_round_data.h"
#include "platform/base/task.h"
#include "platform/engine/ui/node.h"
#include "platform/engine/ui/widgets/label.h"

namespace tandor {

/// What the winner of a live event has earned from the spectators' bets.
class RaceResultWatchAndBet : public ui::Widget {
public:
    static constexpr int RetryCount = 10;

    /// Whatever surrounds the panel, which shows and hides with it.
    Ref<Object> parent;
    Ref<ui::Label> watchAndBetRewardText, loadingText;
    Ref<Object> rewardGo;

    void Show() { SetShown(true); }
    void Hide() { SetShown(false); }

    /// Asks for the live event's settled round, and tells whether the player won anything in it.
    Task<bool> Configure();

private:
    void SetShown(bool shown);
    Task<bool> RetrieveBettingData();
    bool GetBettingRoundDataCallback(const std::optional<BettingRoundData>& data);
    bool ShowAmountWon(const Json& rewardBreakdown);
};

ui::Node<RaceResultWatchAndBet> AddWatchAndBet(ui::Parent parent);

}  // namespace tandor
