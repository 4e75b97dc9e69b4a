#pragma once

#include <string>

#include "client/startup/spectator/spectator_start_scene.h"
#include "tests/support/journey.h"

namespace tandor::test {

/// The spectator client against the sandbox, up to its landing view.
class SpectatorJourney : public Journey {
protected:
    SpectatorJourney() { options.startScene = BuildSpectatorStartScene; }

    void StartToLanding();

    /// A reply of the active live event in that phase, with two racers, whose pre-race ends at that time.
    std::string EventReply(const std::string& phase, int64_t preraceEndAt = 0, int64_t postraceEndAt = 0) const;

    int Searches() const { return sandbox.CountRequests("getActiveLiveEvent"); }
};

}  // namespace tandor::test
