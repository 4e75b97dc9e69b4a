#pragma once

#include <string>

#include "platform/engine/objects/component.h"
#include "simulation/model/records/race_state.h"
#include "tests/support/relay_machine.h"

namespace tandor::test {

/// The rival's machine: a plain relay client that joins the match's room, counts itself loaded and races the shipped
/// simulation beside the client, serviced once a frame of the client's own.
class RivalMachine : public Component, public RelayMachine {
public:
    relay::Address nameServer;
    /// The match's room; the machine stays idle until it is set.
    std::string room;
    /// Whether its race runs on the wall clock, as over real sockets, rather than on the journey's.
    bool realTime = false;

    relay::RelayClient& Client() { return *client; }
    sim::EGameplayState State() const;

protected:
    void OnUpdate() override;

private:
    void Take(const relay::RoomState& joined);

    bool _connecting = false, _counted = false, _skipped = false;
};

}  // namespace tandor::test
