/*
 * Drives a badge that shows either a countdown to a locked season or the player's finished tasks.
 * ToggleBadge shows the badge and resets its texts, and CheckCurrentProgress then picks the
 * display from the season's state. A locked season starts the Timer routine, and any other state
 * asks the backend for the player's stats. When the countdown ends, the season is requested again,
 * and a successful reply runs both methods once more, so the badge can move from countdown to
 * progress by itself. CheckCurrentProgress reads the season from BackendCaches and not from that
 * reply.
 */
#include "client/lobby/season/season_progress_badge.h"

#include <string>

#include "client/app/service_locator.h"
#include "client/app/settings/environment_settings_provider.h"
#include "client/app/time/tandor_awaiter.h"
#include "client/app/utilities/ua_events_helper.h"
#include "client/app/utilities/uri_utils.h"
#include "client/backend/backend_caches.h"
#include "client/backend/competition_backend.h"
#include "client/lobby/game_modes/time_left.h"
#include "platform/base/log.h"
#include "platform/base/text.h"
#include "platform/base/time.h"
#include "platform/engine/animation/tween.h"
#include "platform/engine/animation/tweens.h"
#include "platform/engine/http/system_browser.h"

namespace tandor {
namespace {

constexpr const char* PROGRESS_TITLE = "progression";
constexpr float CLOSED_SEASON_ALPHA = 0.4f;

}  // namespace

void SeasonProgressBadge::ToggleBadge(bool toggleOn) {
    // Only a badge that was inactive grows into view. Calling this again on a visible badge resets
    // its texts and bar without playing the animation.
    if (toggleOn && !GetObject().IsActiveSelf()) {
        GetTransform().localScale = Vec3(0);
        tween::Scale(GetObject(), 1, progressBarFillAmountAnimDuration / 2).SetEase(Ease::OutElastic);
    }
    SetActive(toggleOn);
    if (!toggleOn) return;

    title->SetText(PROGRESS_TITLE);
    tasks->SetText("-/-");
    progressBar->fillAmount = 0;
    comingSoonTime->SetActive(false);
}

void SeasonProgressBadge::CheckCurrentProgress() {
    const std::optional<SeasonData> season = ServiceLocator::Get<BackendCaches>()->CurrentSeasonData;
    // With no season to show, nothing is touched here; hiding the badge is left to ToggleBadge.
    if (!season || !season->CanShowBadge()) return;

    const bool locked = season->seasonState == SeasonData::SEASON_STATE_LOCKED;
    progressionBarParent->SetActive(!locked);
    comingSoonTime->SetActive(locked);
    // Ends the countdown of an earlier call. Otherwise two calls for a locked season would leave
    // two timers writing to the same label, each asking for the season at its end.
    StopAllRoutines();
    if (locked) {
        title->SetText("Coming soon");
        tasks->SetText("");
        StartRoutine(Timer(season->startAt));
        return;
    }

    // A closed season is faded, but its stats are still requested, so the final progress shows on
    // the dimmed badge.
    if (season->seasonState == SeasonData::SEASON_STATE_CLOSED) OnSeasonFinished();
    ServiceLocator::Get<CompetitionBackend>()->GetPlayerSeasonStats(
        season->id, {*this, &SeasonProgressBadge::OnPlayerSeasonStatsCallback});
}

void SeasonProgressBadge::GoToOrvane() {
    UAEventsHelper::Event("mission-rewards");
    SystemBrowser::Open(
        UriUtils::Concat(ServiceLocator::Get<EnvironmentSettingsProvider>()->GetOrvaneUrl(), "missionrewards"));
}

/// It waits at least once, so that a backend which is late in opening the season is not asked without pause.
Routine SeasonProgressBadge::Timer(std::int64_t startAt) {
    // With a start three seconds ahead, the label shows about 3, 2 and 1 seconds, and the season
    // is requested once the start is reached.
    do {
        SetTimerText(startAt - Time::Utc().UnixSeconds());
        co_await TandorAwaiter::OneSecondCoroutine();
    } while (Time::Utc().UnixSeconds() < startAt);

    ServiceLocator::Get<CompetitionBackend>()->GetCurrentSeason({*this, &SeasonProgressBadge::OnSeasonReloaded});
}

void SeasonProgressBadge::SetTimerText(std::int64_t secondsToStart) {
    const TimeLeft left = TimeLeft::Of(secondsToStart);
    comingSoonTime->SetText(left.days > 0
                                ? Format(_opensInTextWithDays, left.days, left.hours, left.minutes, left.seconds)
                                : Format(_opensInTextWithoutDays, left.hours, left.minutes, left.seconds));
}

void SeasonProgressBadge::OnSeasonReloaded(bool success, const std::optional<SeasonData>& season) {
    if (!success) return Log::Error("failed to get season data");

    // The order matters: ToggleBadge puts placeholders in the texts and hides the countdown, so
    // running it second would wipe what CheckCurrentProgress has just set. An empty season
    // switches the badge off.
    ToggleBadge(season && season->CanShowBadge());
    CheckCurrentProgress();
}

void SeasonProgressBadge::OnPlayerSeasonStatsCallback(bool success, const PlayerSeasonStats& stats) {
    if (!success) return;

    title->SetText(PROGRESS_TITLE);
    tasks->SetText(Format("{0}/{1}", stats.tasksCompleted, stats.tasksTotal));

    // 3 of 5 tasks fill the bar to 0.6. A season without tasks counts as full, which avoids a
    // division by zero, and as 0 equals 0 it also goes on to the completed look below.
    const float share =
        stats.tasksTotal > 0 ? static_cast<float>(stats.tasksCompleted) / static_cast<float>(stats.tasksTotal) : 1;
    // The bar starts from its present fill, so a refresh carries on from there and does not jump
    // back to empty.
    const Tween filling = tween::To(progressBar, progressBar->fillAmount, share, progressBarFillAmountAnimDuration);
    if (stats.tasksCompleted != stats.tasksTotal) return;

    // With a duration of 1, the background has its new colour after 0.35 seconds, while the title
    // changes only when the bar is full, after 1 second.
    tween::To(badgeBackgroundImage, badgeBackgroundImage->color, backgroundColorOnComplete,
              progressBarFillAmountAnimDuration * 0.35f);
    filling.OnComplete({*this, [this] { title->SetText("completed!"); }});
}

void SeasonProgressBadge::OnSeasonFinished() {
    // The list's type is spelled out because the parts are references to different widget classes.
    // Only the alpha changes, so each part keeps its own colour, and a second call fades to the
    // same value and not further.
    for (const Ref<ui::Graphic>& part :
         std::initializer_list<Ref<ui::Graphic>>{title, tasks, progressBar, progressionBarParent})
        tween::To(part, part->color, part->color.WithAlpha(CLOSED_SEASON_ALPHA), progressBarFillAmountAnimDuration / 2);
}

}  // namespace tandor
