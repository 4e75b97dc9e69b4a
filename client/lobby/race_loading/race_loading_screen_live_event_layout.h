#pragma once

#include <memory>

#include "client/backend/records/betting_round_data.h"
#include "platform/engine/objects/object.h"
#include "platform/engine/ui/widgets/label.h"

namespace tandor {

struct LiveEventData;

/// What a racer sees while a live event waits for its start: the countdown, and how the spectators are betting.
class RaceLoadingScreenLiveEventLayout : public Component {
public:
    /// The most attempts to fetch the betting round.
    static constexpr int RetryCount = 10;

    Ref<ui::Label> poolText, priceText, oddsText, timer;

    /// Ends when the betting round has been fetched or given up.
    Task<> ShowLayout(std::shared_ptr<LiveEventData> liveEventData);
    /// Ends the countdown and the refresh of the bets, with any answer still on its way.
    void HideLayout();

private:
    /// Whether this showing of the layout is the current one.
    bool IsShown(int showing) const { return IsAlive() && GetObject().IsActiveSelf() && showing == _showing; }
    Routine Countdown(std::int64_t preraceEndAt);
    Task<> CallGetBettingRound(std::string liveEventId, int showing);
    Routine RefreshLater(int showing);
    void RequestSummary(int showing);
    void GetBettingSummaryCallback(const Json& summary, int showing);
    void ShowStakes(const Json& summary);

    /// An empty value shows as a dash.
    void SetTexts(const std::string& pool = {}, const std::string& priceGet = {}, const std::string& odds = {});
    void SetTimerText(std::int64_t seconds);

    /// The live event being raced.
    std::shared_ptr<LiveEventData> _liveEventData;
    BettingRoundData _bettingRoundData;
    /// Counts the showings, so that a hidden one's late answers are dropped.
    int _showing = 0;
};

}  // namespace tandor
