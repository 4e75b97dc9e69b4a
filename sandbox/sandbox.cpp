/*
 * Wires the HTTP server, the routes, the relay and the stored world together. A request is matched
 * to a route, may be struck by a scripted fault, and otherwise has its work done inside Transact,
 * which lets one piece of work at a time into the world. The relay's sign-in checks and the
 * referees' verdicts enter through Transact too. Start-up readies the state, then the relay, then
 * the environment file, and only then answers requests; shutdown begins with the relay.
 */
#include "sandbox/sandbox.h"

#include <chrono>

#include "client/content/balancing/race_assets.h"
#include "platform/base/files.h"
#include "sandbox/backend/api.h"
#include "sandbox/backend/live_events.h"
#include "sandbox/backend/matches.h"
#include "sandbox/backend/matchmaking.h"
#include "sandbox/backend/races.h"
#include "sandbox/environment.h"
#include "sandbox/relay/relay_host.h"
#include "sandbox/routes.h"
#include "sandbox/services/local_accounts.h"

namespace tandor::sandbox {
namespace {

Options WithDefaults(Options options) {
    // A program in build/bin thus gets build/bin/.., which is the build folder.
    if (options.buildFolder.empty()) options.buildFolder = ExecutableFolder() + "/..";
    return options;
}

Response Failure(int status, const char* reason) {
    return {.status = status, .contentType = "text/plain", .body = reason};
}

/// The balancing that the sandbox serves, which the clients race on.
std::shared_ptr<const sim::AssetDatabase> ServedBalancing(const std::string& buildFolder) {
    RaceAssets assets = RaceAssets::FromTexts(BalancingTexts::FromFolder(buildFolder + "/data/balancing"));
    return std::make_shared<const sim::AssetDatabase>(std::move(assets.Assets));
}

}  // namespace

// The members' order in the header counts here: the server takes its port before the world is
// made, because Url() needs the real port, which is not known beforehand when the option is 0.
Sandbox::Sandbox(Options options)
    : _options(WithDefaults(std::move(options))),
      _server(_options.port),
      _router(AllRoutes(_options.buildFolder)),
      _world(std::make_unique<World>(_options, Url())) {
    Transact(SeedLocalAccounts);
    // The rooms of the last run are gone, and with them the referees that would have settled their races.
    Transact(SettleMatchesWithoutRooms);
    // The environment that the sandbox describes is DEV, whose clients obey debug commands, so the referee must too.
    _relay = std::make_unique<RelayHost>(RelayHostOptions{
        .nameServerPort = _options.relayPort,
        .clock = _options.relayClock,
        .checkCredential = [this](const std::string& session) { return SessionPlayer(session); },
        .referee = {.assets = ServedBalancing(_options.buildFolder),
                    .allowDebugCommands = true,
                    .desk = {.reportResult =
                                 [this](const std::string& matchId, const std::optional<std::string>& winnerId) {
                                     return ReportMatchResult(matchId, winnerId);
                                 },
                             .cancelMatch = [this](const std::string& matchId) { return CancelMatch(matchId); },
                             .membersOf = [this](const std::string& matchId) { return MatchMembers(matchId); }}},
    });
    // Needs the relay's endpoints, whose ports may have been picked only when it started.
    WriteFileAtomically(EnvironmentFile(), DescribeEnvironment(*_world, _relay->Endpoints()));
    _server.Start([this](const Request& request) { return Serve(request); });
}

Sandbox::~Sandbox() {
    // Its referees settle matches in the state, so it goes first.
    _relay.reset();
    // Ends the scripted delays. Stop waits for requests under way, and one that sleeps until a
    // hand-moved clock advances might otherwise never finish.
    _faults.Clear();
    _server.Stop();
}

std::string Sandbox::Url() const {
    return "http://127.0.0.1:" + std::to_string(Port());
}

// Transact returns nothing, so the answer comes out through a captured local, here and in the
// methods below.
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

std::optional<std::string> Sandbox::SessionPlayer(const std::string& session) {
    std::string token = session;
    // Compares and cuts the cookie name only at the start; a session without it is looked up as it
    // is.
    if (token.starts_with(SESSION_COOKIE)) token.erase(0, std::string_view{SESSION_COOKIE}.size());
    std::optional<std::string> player;
    Transact([&](World& world) { player = world.SubjectOf(TokenKind::Session, token); });
    return player;
}

std::string Sandbox::ScheduleLiveEvent(int64_t opensInSeconds) {
    std::string id;
    // Counted from the time that Transact has just set: at 1000, an event due in 60 seconds opens
    // at 1060.
    Transact([&](World& world) { id = AddLiveEvent(world, world.now + opensInSeconds); });
    return id;
}

// The mutex is not recursive, so `work` must not call Transact again, nor a method that does, such
// as CancelMatch or MatchMembers. The time is read once, so everything in one call sees the same
// `now`.
void Sandbox::Transact(const std::function<void(World&)>& work) {
    const std::scoped_lock lock{_mutex};
    World& world = *_world;
    world.now = Now();
    // Expiry has a transaction of its own, finished before `work` begins: `work` meets nothing
    // overdue, and its failure does not take the expiry back.
    world.db.Transaction([&] {
        ExpireTickets(world);
        ExpireMatches(world);
        ExpireRaces(world);
    });
    world.db.Transaction([&] { work(world); });
}

// Reply and Drop keep the route's handler from running. LoseReply and Delay let it run, so the
// state changes although the client gets no answer, or a late one. The observer is called in all
// these cases, before any delay.
std::optional<Response> Sandbox::Serve(const Request& request) {
    // Taken before the work, so that the time spent on the answer counts towards a scripted delay.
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

// An exception leaves Transact, and so releases the lock, before it becomes a response: an
// HttpError keeps its own status, anything else derived from std::exception gives 500.
Response Sandbox::Answer(const std::optional<Router::Match>& match, const Request& request) {
    if (!match) return Failure(404, "There is no such route for this method.");
    try {
        Response response;
        Transact([&](World& world) { response = match->route->handle(world, request, match->argument); });
        // Runs after the transaction, without the lock, so it holds up no other request. If it
        // throws, the client gets an error although the work is done.
        if (match->route->finish) response = match->route->finish(std::move(response));
        return response;
    } catch (const HttpError& error) {
        return Failure(error.status, error.what());
    } catch (const std::exception& error) {
        return Failure(500, error.what());
    }
}

// Works in whole seconds: struck at 1000 with a delay of 5, it returns once the clock shows 1005,
// or sooner if the faults are cleared. It holds no lock on the world while it sleeps.
void Sandbox::AwaitEndOfDelay(const FaultScript::Strike& strike, int64_t struckAt) {
    // An injected clock moves without telling anyone, so it is looked at again and again.
    while (Now() < struckAt + strike.fault.delaySeconds && !_faults.WasClearedSince(strike)) {
        std::this_thread::sleep_for(std::chrono::milliseconds{1});
    }
}

}  // namespace tandor::sandbox
