#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <string>

#include "platform/base/clock.h"
#include "platform/relay/transport.h"
#include "tests/support/links/link_simulator.h"

namespace tandor::relay {

/// A network inside one process, on an injected clock: fast and repeatable links for tests and the soak.
///
/// Every machine has a name; a link takes the conditions of the machine that opened it, in both directions. Any thread
/// may use it.
class MemoryNetwork {
public:
    explicit MemoryNetwork(const Clock& clock);
    ~MemoryNetwork();

    /// The network as the machine of this name sees it.
    Network& Host(const std::string& name);

    /// For the links that the machine opens from now on, and those that it has open.
    void SetConditions(const std::string& host, LinkConditions conditions);

    /// Nothing crosses the machine's links for a while. A cut longer than the link time-out ends them.
    void Cut(const std::string& host, double seconds);

    /// The machine's links time out at its own end at once, while their other ends stay open and hear nothing more, as
    /// when somebody else keeps them alive there.
    void StrandFarEnds(const std::string& host);

    struct State;

private:
    class HostView;

    std::shared_ptr<State> _state;
    std::map<std::string, std::unique_ptr<HostView>> _hosts;
    std::mutex _hostsMutex;
};

}  // namespace tandor::relay
