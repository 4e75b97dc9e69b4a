/*
 * Steps the intro through its own states while the race is in IntroCinematics, then sets the race
 * to Countdown. The players' reports gather in PlayersIntroEnded across ticks; they or the long
 * timer bring the intro to Ending, after which a second, very short timer has to run out before
 * the ended event is raised. OnInit must come first, as it fills in both timers and allocates the
 * report list.
 */
#include "simulation/rules/flow/cinematic_state_system.h"

#include <algorithm>

#include "platform/base/log.h"
#include "simulation/model/events.h"
#include "simulation/rules/flow/gameplay_state_system.h"
#include "simulation/rules/racers.h"

namespace tandor::sim {
namespace {

constexpr Fixed LONGEST_INTRO_SECONDS = 35;
constexpr Fixed CLOSING_SECONDS = 0.02_fx;

void SetIntroState(CinematicState& intro, ECinematicState state) {
    intro.IntroState = state;
    Log::Debug("Cinematic State:{0}", state);
}

/// True from the tick after the one in which the timer filled.
bool RunsOut(const SimFrame& frame, Timer& timer) {
    if (timer.IsReady()) return true;
    timer.Update(frame);
    return false;
}

// AI racers and absent players are left out, since the intro would otherwise wait for reports
// beyond those of the humans present.
int GetHumanPlayerCount(const SimFrame& frame) {
    int count = 0;
    for (const Bot& bot : frame.All<Bot>()) count += !bot.IsAI && frame.IsPlayerPresent(bot.PlayerId);
    return count;
}

/// A racer can report only for itself.
void CollectReports(SimFrame& frame, CinematicState& intro) {
    for (int slot = 0; slot < MAX_PLAYERS; ++slot) {
        const PlayerSlot sender = PlayerSlot::FromIndex(slot);
        const auto* report = frame.GetPlayerCommand<EndedCurrentCinematicCommand>(sender);
        if (report && report->PlayerId == slot && FindBot(frame, sender)) {
            frame.Resolve(intro.PlayersIntroEnded).TryAdd(slot, report->Skipped);
        }
    }
}

/// True when every human has reported, which lets the intro move on in this very tick.
bool WaitForReports(SimFrame& frame, CinematicState& intro) {
    // The timer sets Ending but does not stop the method. With no report at all it returns false,
    // so the closing timer starts in the next tick.
    if (RunsOut(frame, intro.AutomaticEndTimer)) SetIntroState(intro, ECinematicState::Ending);
    CollectReports(frame, intro);
    const auto reports = frame.Resolve(intro.PlayersIntroEnded);
    if (reports.empty()) return false;

    const bool allReported = reports.size() == GetHumanPlayerCount(frame);
    // With two humans, one skip leaves the state as it was, and the second turns it to Skipped. A
    // single report without a skip is enough for Ending, even if the other player has sent
    // nothing.
    if (std::ranges::all_of(reports, [](const auto& report) -> bool { return report.Value; })) {
        if (allReported) SetIntroState(intro, ECinematicState::Skipped);
        frame.Raise<EventCinematicIntroSkipped>(reports.size(), allReported);
    } else {
        SetIntroState(intro, ECinematicState::Ending);
    }
    return allReported;
}

}  // namespace

void CinematicStateSystem::OnInit(SimFrame& frame) {
    CinematicState& intro = frame.Singleton<CinematicState>();
    intro.WaitTimer.Initialize(CLOSING_SECONDS);
    intro.AutomaticEndTimer.Initialize(LONGEST_INTRO_SECONDS);
    intro.IntroState = ECinematicState::Idle;
    frame.Allocate(intro.PlayersIntroEnded);
}

void CinematicStateSystem::Update(SimFrame& frame) {
    GameplayState& race = frame.Singleton<GameplayState>();
    if (race.state != EGameplayState::IntroCinematics) return;

    CinematicState& intro = frame.Singleton<CinematicState>();
    if (intro.IntroState == ECinematicState::Idle) {
        SetIntroState(intro, ECinematicState::Started);
        frame.Raise<EventCinematicIntroStarted>();
        SetIntroState(intro, ECinematicState::OnGoing);
    }
    if (intro.IntroState == ECinematicState::OnGoing && !WaitForReports(frame, intro)) return;

    // A skipped intro takes the same closing as one seen out, so both raise the ended event and
    // start the countdown from one place.
    if (intro.IntroState == ECinematicState::Skipped) SetIntroState(intro, ECinematicState::Ending);
    if (intro.IntroState == ECinematicState::Ending && RunsOut(frame, intro.WaitTimer)) {
        SetIntroState(intro, ECinematicState::Ended);
        frame.Raise<EventCinematicIntroEnded>();
        SetGameplayState(race, EGameplayState::Countdown);
    }
}

}  // namespace tandor::sim
