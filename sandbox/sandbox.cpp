#include "sandbox/sandbox.h"

#include <chrono>

#include "platform/base/files.h"
#include "sandbox/backend/live_events.h"
#include "sandbox/backend/matches.h"
#include "sandbox/backend/matchmaking.h"
#include "sandbox/backend/races.h"
#include "sandbox/environment.h"
#include "sandbox/routes.h"
#include "sandbox/services/local_accounts.h"

namespace tandor::sandbox {
namespace {

Options WithDefaults(Options options) {
    if (options.buildFolder.empty()) options.buildFolder = ExecutableFolder() + "/..";
    return options;
}

Response Failure(int status, const char* reason) {
    return {.status = status, .contentType = "text/plain", .body = reason};
}

}  // namespace

Sandbox::Sandbox(Options options)
    : _options(WithDefaults(std::move(options))),
      _server(_options.port),
      _router(AllRoutes(_options.buildFolder)),
      _world(std::make_unique<World>(_options, Url())) {
    Transact(SeedLocalAccounts);
    WriteFileAtomically(EnvironmentFile(), DescribeEnvironment(*_world, {}));
    _server.Start([this](const Request& request) { return Serve(request); });
}

Sandbox::~Sandbox() {
    _faults.Clear();
    _server.Stop();
}

std::string Sandbox::Url() const {
    return "http://127.0.0.1:" + std::to_string(Port());
}

bool Sandbox::ReportMatchResult(const std::string& matchId, const std::optional<std::string>& winnerPlayerId) {
    bool settled = false;
    Transact([&](World& world) { settled = SettleMatch(world, matchId, winnerPlayerId); });
    return settled;
}

bool Sandbox::CancelMatch(const std::string& matchId) {
    bool cancelled = false;
    Transact([&](World& world) { cancelled = VoidMatch(world, matchId); });
    return cancelled;
}

std::vector<std::string> Sandbox::MatchMembers(const std::string& matchId) {
    std::vector<std::string> members;
    Transact([&](World& world) { members = MembersOfOpenMatch(world, matchId); });
    return members;
}

std::string Sandbox::ScheduleLiveEvent(int64_t opensInSeconds) {
    std::string id;
    Transact([&](World& world) { id = AddLiveEvent(world, world.now + opensInSeconds); });
    return id;
}

void Sandbox::Transact(const std::function<void(World&)>& work) {
    const std::scoped_lock lock{_mutex};
    World& world = *_world;
    world.now = Now();
    world.db.Transaction([&] {
        ExpireTickets(world);
        ExpireMatches(world);
        ExpireRaces(world);
    });
    world.db.Transaction([&] { work(world); });
}

std::optional<Response> Sandbox::Serve(const Request& request) {
    const int64_t arrivedAt = Now();
    const std::optional<Router::Match> match = _router.Find(request);
    Exchange exchange{.route = match ? match->route->name : "", .request = request};

    const std::optional<FaultScript::Strike> strike = _faults.Take(exchange.route, request.path);
    const auto strikes = [&](Fault::Kind kind) { return strike && strike->fault.kind == kind; };
    exchange.scripted = strike.has_value();
    if (strikes(Fault::Kind::Reply)) {
        exchange.response = {.status = strike->fault.status, .body = strike->fault.body};
    } else if (!strikes(Fault::Kind::Drop)) {
        exchange.response = Answer(match, request);
    }
    if (_options.observe) _options.observe(exchange);

    if (strikes(Fault::Kind::Drop) || strikes(Fault::Kind::LoseReply)) return std::nullopt;
    if (strikes(Fault::Kind::Delay)) AwaitEndOfDelay(*strike, arrivedAt);
    return std::move(exchange.response);
}

Response Sandbox::Answer(const std::optional<Router::Match>& match, const Request& request) {
    if (!match) return Failure(404, "There is no such route for this method.");
    try {
        Response response;
        Transact([&](World& world) { response = match->route->handle(world, request, match->argument); });
        return response;
    } catch (const HttpError& error) {
        return Failure(error.status, error.what());
    } catch (const std::exception& error) {
        return Failure(500, error.what());
    }
}

void Sandbox::AwaitEndOfDelay(const FaultScript::Strike& strike, int64_t struckAt) {
    // An injected clock moves without telling anyone, so it is looked at again and again.
    while (Now() < struckAt + strike.fault.delaySeconds && !_faults.WasClearedSince(strike)) {
        std::this_thread::sleep_for(std::chrono::milliseconds{1});
    }
}

}  // namespace tandor::sandbox
