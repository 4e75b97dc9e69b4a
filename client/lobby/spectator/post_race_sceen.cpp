/*
 * Counts down to the post-race deadline that ShowUI stores and then, once per showing, has
 * SpectateService load the menu scene.
 */
#include "client/lobby/spectator/post_race_sceen.h"

#include "client/app/service_locator.h"
#include "client/lobby/spectator/pre_race_waiting_room.h"
#include "client/race/spectator/spectate_service.h"
#include "platform/base/time.h"

namespace tandor {

void PostRaceSceen::ShowUI(std::int64_t postRaceTimestamp) {
    GetObject().SetActive(true);
    _preraceEndAt = postRaceTimestamp;
    _timerEnded = false;
}

void PostRaceSceen::HideUI() {
    GetObject().SetActive(false);
}

void PostRaceSceen::OnUpdate() {
    if (_timerEnded) return;
    const std::int64_t remaining = _preraceEndAt - Time::Utc().UnixSeconds();
    if (timer) timer->SetText(PreRaceWaitingRoom::TimerText(remaining));
    if (remaining > 0) return;
    // Set before the call, so that later frames return early and the menu is asked for once;
    // ShowUI clears it for the next race.
    _timerEnded = true;
    TimerEnded();
}

void PostRaceSceen::TimerEnded() {
    ServiceLocator::Get<SpectateService>()->LoadMenuSpectatorScene();
}

}  // namespace tandor
