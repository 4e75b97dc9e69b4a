#pragma once

#include <string>

#include "platform/engine/animation/timeline.h"
#include "simulation/model/events.h"

namespace tandor {

struct TrackDescription;

/// Plays the intro when the simulation starts it, and reports back when the local player has seen or skipped it.
class CinematicStateView : public Component {
public:
    /// The intro is over for this client, so the race cameras take over. It may be raised more than once.
    Event<> EvtTimelineCinematicEnded;

    Ref<Timeline> CinematicDirector;

    void TimelineCinematicEnded();

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;

private:
    void OnCinematicIntroStarted(const sim::EventCinematicIntroStarted&);
    void OnCinematicIntroSkipped(const sim::EventCinematicIntroSkipped& event);
    void OnCinematicIntroEnded(const sim::EventCinematicIntroEnded&);
    Routine EndCinematicSequence();
    Routine LeaveOutIntro();
    Routine CheckGameplayState();

    /// This client has nothing more to report about the intro.
    bool _cinematicCommandCompleted = false;
    /// The intro's own events have reached this client.
    bool _introHeard = false;
};

/// The template of a track's intro: the view, and a camera that flies the track's shots.
void BuildIntro(Object& intro, const TrackDescription& track);

}  // namespace tandor
