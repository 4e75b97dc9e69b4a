#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "sandbox/http/fault_script.h"
#include "sandbox/http/router.h"
#include "sandbox/http/server.h"
#include "sandbox/options.h"

namespace tandor::sandbox {

class RelayHost;

/// The local stand-in for every outside service, serving from construction to destruction. Any thread may use it.
class Sandbox {
public:
    /// Throws, with the reason, when the port, the state or the seed data cannot be used.
    explicit Sandbox(Options options);
    ~Sandbox();

    int Port() const { return _server.Port(); }
    std::string Url() const;

    /// The file that tells a client the sandbox's addresses and keys.
    std::string EnvironmentFile() const { return EnvironmentFileIn(_options.stateFolder); }
    static std::string EnvironmentFileIn(const std::string& stateFolder) { return stateFolder + "/environment.json"; }

    /// Settles a match for both racers. No winner means that the race timed out, and neither finished.
    /// False, with nothing changed, for an unknown or settled match and for a winner who is not in it.
    bool ReportMatchResult(const std::string& matchId, const std::optional<std::string>& winnerPlayerId);

    /// Ends a match that never got under way, and counts it for nobody.
    bool CancelMatch(const std::string& matchId);

    /// The player ids of a match that is not settled yet; none for any other.
    std::vector<std::string> MatchMembers(const std::string& matchId);
    /// The player whose backend session this is, as a client hands it to the relay (with or without its cookie name).
    std::optional<std::string> SessionPlayer(const std::string& session);

    /// The first match made once the event has opened becomes its race. Gives the event's id.
    std::string ScheduleLiveEvent(int64_t opensInSeconds);

    FaultScript& Faults() { return _faults; }
    const Router& Routes() const { return _router; }

    /// Runs `work` as one transaction, alone, after whatever has fallen due by now.
    void Transact(const std::function<void(World&)>& work);

private:
    int64_t Now() const { return _options.clock->Utc().UnixSeconds(); }
    std::optional<Response> Serve(const Request& request);
    Response Answer(const std::optional<Router::Match>& match, const Request& request);
    void AwaitEndOfDelay(const FaultScript::Strike& strike, int64_t struckAt);

    Options _options;
    HttpServer _server;
    Router _router;
    FaultScript _faults;
    std::mutex _mutex;
    std::unique_ptr<World> _world;
    std::unique_ptr<RelayHost> _relay;
};

}  // namespace tandor::sandbox
