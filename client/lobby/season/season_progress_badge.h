/*
 * Ties the season badge's widgets to the methods that switch them between countdown and progress.
 * BuildLayout has to fill the widget fields first, since these methods write straight to them. The
 * timer and the backend's replies are private steps that follow from CheckCurrentProgress.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "client/backend/records/season_data.h"
#include "platform/engine/ui/widgets/graphic.h"
#include "platform/engine/ui/widgets/label.h"

namespace tandor {

/// The lobby's badge for the current season: a countdown to its start, or the player's progress in its tasks.
class SeasonProgressBadge : public Component {
public:
    Ref<ui::Graphic> progressionBarParent, badgeBackgroundImage;
    Ref<ui::Fillable> progressBar;
    Ref<ui::Label> title, tasks, comingSoonTime;
    // Set by BuildLayout; the background fades to it once all tasks are done.
    Color backgroundColorOnComplete;

    /// Seconds.
    float progressBarFillAmountAnimDuration = 1;

    void ToggleBadge(bool toggleOn);
    void CheckCurrentProgress();
    void GoToOrvane();

private:
    Routine Timer(std::int64_t startAt);
    void SetTimerText(std::int64_t secondsToStart);
    void OnSeasonReloaded(bool success, const std::optional<SeasonData>& season);
    void OnPlayerSeasonStatsCallback(bool success, const PlayerSeasonStats& stats);
    void OnSeasonFinished();

    // The values 1, 2, 3 and 4 give "01d : 02h : 03m : 04s".
    std::string _opensInTextWithDays = "{0:D2}d : {1:D2}h : {2:D2}m : {3:D2}s";
    std::string _opensInTextWithoutDays = "{0:D2}h : {1:D2}m : {2:D2}s";
};

void BuildLayout(SeasonProgressBadge& badge);

}  // namespace tandor
