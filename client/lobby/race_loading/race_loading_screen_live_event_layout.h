#pragma once

#include <memory>

#include "client/decks_competition/records/betting_round_data.h"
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
    void HideLayout() { SetActive(false); }

protected:
    void OnUpdate() override;

private:
    bool IsShown() const { return IsAlive() && GetObject().IsActiveSelf(); }
    Task<> CallGetBettingRound(std::string liveEventId);
    Task<> RefreshLater();
    void RequestSummary();
    void GetBettingSummaryCallback(const Json& summary);
    void ShowStakes(const Json& summary);

    /// An empty value shows as a dash.
    void SetTexts(const std::string& pool = {}, const std::string& priceGet = {}, const std::string& odds = {});
    void SetTimerText(std::int64_t seconds);

    BettingRoundData _bettingRoundData;
    std::int64_t _preraceEndAt = 0;
};

}  // namespace tandor
