/*
 * Follows the intro through the simulation's events and plays, stops or hides the timeline to
 * match. When the local player is done, a command goes back to the simulation, marked as skipped
 * after a press and as not skipped after an ending. `_cinematicCommandCompleted` stops the
 * listening for presses, and `_introHeard` makes a spectator's watch stand down once the events
 * arrive. Test tracks and late spectators go straight to the common ending,
 * `EndCinematicSequence`.
 */
#include "client/race_view/intro/cinematic_state_view.h"

#include "client/analytics/analytics_manager.h"
#include "client/app/service_locator.h"
#include "client/backend/backend_caches.h"
#include "client/race/participants/players_ref_container.h"
#include "client/race/race_dispatcher.h"
#include "client/race/running/photon_quantum_helper.h"
#include "client/race/spectator/spectate_service.h"
#include "client/race_view/track/race_path.h"
#include "platform/engine/input/input.h"

namespace tandor {
namespace {

bool IsSpectating() {
    return ServiceLocator::ContainsInstanceOf<SpectateService>();
}

bool IsRacingInLiveEvent() {
    const auto backend = ServiceLocator::TryGet<BackendCaches>();
    return backend && !IsSpectating() && backend->LiveEventData;
}

// A touch counts only while its phase is `Began`, so a finger that is merely held down does not
// skip the intro.
bool AnythingWasPressed() {
    const auto& touches = Input::Touches();
    return Input::AnyKeyDown() || Input::MouseDown(MouseButton::Left) || Input::MouseDown(MouseButton::Right) ||
           Input::MouseDown(MouseButton::Middle) || std::ranges::count(touches, TouchPhase::Began, &Touch::phase) > 0;
}

// Null both while there is no verified frame and while that frame has no `GameplayState`, so
// callers need a single test.
const sim::GameplayState* VerifiedRaceState() {
    const sim::SimFrame* frame = PhotonQuantumHelper::HasAVerifiedFrame();
    return frame ? frame->FindSingleton<sim::GameplayState>() : nullptr;
}

void SendAnalytics(const std::string& message) {
    if (const auto analytics = ServiceLocator::TryGet<AnalyticsManager>()) {
        analytics->SendConnectionFlowEvent("in-game", message);
    }
}

// A spectator has no intro of its own to report.
void SendCinematicEndedCommand(bool skipped) {
    if (IsSpectating() || !PhotonQuantumHelper::IsQuantumGameRunning()) return;

    const auto player = static_cast<std::uint8_t>(PlayersRefContainer::MainPlayerRef().Index());
    SendAnalytics(Format("intro-cinematic:send-command-skipped:{0}", skipped ? "True" : "False"));
    SimRunner::DefaultGame()->SendCommand(sim::EndedCurrentCinematicCommand{player, skipped});
}

}  // namespace

void CinematicStateView::OnCreate() {
    ServiceLocator::Replace(*this);
}

void CinematicStateView::OnStart() {
    sim::SimDispatcher& race = RaceDispatcher();
    race.On<sim::EventCinematicIntroStarted>().Subscribe(*this, &CinematicStateView::OnCinematicIntroStarted);
    race.On<sim::EventCinematicIntroSkipped>().Subscribe(*this, &CinematicStateView::OnCinematicIntroSkipped);
    race.On<sim::EventCinematicIntroEnded>().Subscribe(*this, &CinematicStateView::OnCinematicIntroEnded);

    if (CurrentTrackDetails().Type == sim::ETrackType::Test) StartRoutine(LeaveOutIntro());
    if (IsSpectating()) StartRoutine(CheckGameplayState());
}

void CinematicStateView::OnUpdate() {
    // The press does not set the flag itself. `OnCinematicIntroSkipped` does so from the
    // simulation's answer, and until then another press sends the command again. In a live event a
    // racer's presses are ignored.
    if (!_cinematicCommandCompleted && AnythingWasPressed() && !IsRacingInLiveEvent()) SendCinematicEndedCommand(true);
}

void CinematicStateView::OnDestroy() {
    ServiceLocator::Unregister(*this);
}

void CinematicStateView::OnCinematicIntroStarted(const sim::EventCinematicIntroStarted&) {
    _introHeard = true;
    CinematicDirector->Play();
    SendAnalytics("intro-cinematic:started");
}

void CinematicStateView::OnCinematicIntroSkipped(const sim::EventCinematicIntroSkipped& event) {
    SendAnalytics("intro-cinematic:skipped");
    // Once everyone has skipped, the intro closes here without waiting for the end of the
    // timeline.
    if (event.AllSkippedCinematic) {
        CinematicDirector->Stop();
        SendAnalytics("intro-cinematic:skipped:all-players-skipped");
        TimelineCinematicEnded();
    }

    const sim::SimFrame& frame = event.Game().Verified();
    const auto reports = frame.Resolve(frame.Singleton<sim::CinematicState>().PlayersIntroEnded);
    // The flag follows this player's entry in the verified frame, and keeps its value when there
    // is no entry.
    if (const auto* report = reports.Find(PlayersRefContainer::MainPlayerRef().Index())) {
        _cinematicCommandCompleted = *report;
    }
}

void CinematicStateView::OnCinematicIntroEnded(const sim::EventCinematicIntroEnded&) {
    _introHeard = true;
    SendAnalytics("intro-cinematic:intro-ended-photon-event");
    StartRoutine(EndCinematicSequence());
}

// Reached from the timeline's own `Ended` event, which `BuildIntro` connects, and from a skip by
// all players. Hiding the director also turns off the intro camera, which is its child.
void CinematicStateView::TimelineCinematicEnded() {
    _cinematicCommandCompleted = true;
    CinematicDirector->SetActive(false);
    SendAnalytics("intro-cinematic:cinematic-ended-event");
    SendCinematicEndedCommand(false);
    EvtTimelineCinematicEnded.Raise();
}

Routine CinematicStateView::EndCinematicSequence() {
    // Done only once the intro was put away: one who skipped alone is still watching it, and the race goes on now.
    if (_cinematicCommandCompleted && !CinematicDirector->GetObject().IsActiveSelf()) co_return;
    // `SendCinematicEndedCommand` drops the command when no simulation is running, so the routine
    // waits for one first.
    co_await WaitUntil(&PhotonQuantumHelper::IsQuantumGameRunning);

    _cinematicCommandCompleted = true;
    CinematicDirector->Stop();
    CinematicDirector->SetActive(false);
    SendAnalytics("intro-cinematic:stopped");
    SendCinematicEndedCommand(false);
    EvtTimelineCinematicEnded.Raise();
}

/// Waits for the racers, whose cameras would otherwise miss the notice.
Routine CinematicStateView::LeaveOutIntro() {
    // A verified frame alone is not enough: it must also hold at least one `sim::Bot`.
    co_await WaitUntil([] {
        const sim::SimFrame* frame = PhotonQuantumHelper::HasAVerifiedFrame();
        return frame && frame->Count<sim::Bot>() > 0;
    });
    co_await EndCinematicSequence();
}

/// A spectator who arrives after the intro hears none of its events. One who arrives while it plays catches up
/// silently over several frames, and hears only its end, if anything; so this watches until the race is past the
/// intro or the intro's events take over.
Routine CinematicStateView::CheckGameplayState() {
    using enum sim::EGameplayState;
    // In any state that is not listed here, or with no state yet, the wait goes on.
    const auto pastIntro = [] {
        const sim::GameplayState* race = VerifiedRaceState();
        return race && (race->state == Countdown || race->state == Match || race->state == MatchEnd ||
                        race->state == Deactivate);
    };
    co_await WaitUntil([this, pastIntro] { return _introHeard || pastIntro(); });
    // If the intro's events came first, their handlers see to the ending, and a second one is not
    // started from here.
    if (!_introHeard) co_await EndCinematicSequence();
}

}  // namespace tandor
