/*
 * Runs a seeded race of two players through a relay server on simulated links and a manual clock,
 * then checks what the sides recorded. A frame advances the clock, applies the cut, steps the
 * server and updates both racers, whose sessions feed the simulation through a source that writes
 * down submissions and checksums. On the server, a wrapped referee fills the RoomWatch with
 * confirmed ticks, checksums, events and verdicts. Check holds these records against each other,
 * so the race has to be played first, which RunToEnd sees to.
 */
#include "tests/support/relay_race.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "platform/base/text.h"
#include "sandbox/relay/referee.h"
#include "simulation/model/events.h"
#include "simulation/rules/collision_boxes.h"
#include "simulation/rules/racers.h"
#include "simulation/rules/system_setup.h"

namespace tandor::relay::test {
namespace {

/// In which a session's estimate of the server's clock settles.
constexpr int SETTLING_TICKS = 60;
/// Input that was sent just before a cut may go down with the link.
constexpr int TICKS_BEFORE_CUT = 30;

/// Long enough for a reliable message to arrive however often it had to be sent again.
constexpr double LINGER_SECONDS = 5;

/// A tick's input is sent half a round trip and a margin ahead, and repeated until it is confirmed; only a message
/// held back by more than the margin, with the next ones lost or held back as well, comes too late. Far more would mean
/// that input goes astray.
constexpr int LATE_INPUTS_IN_ONE = 500;

// The static is built on first use and then shared by the referee and the clients' sessions, in
// later races of the process too.
std::shared_ptr<const sim::AssetDatabase> SharedAssets() {
    static const auto assets = std::make_shared<const sim::AssetDatabase>(sim::test::ShippedAssets().Assets);
    return assets;
}

/// The room as the referee sees it, with what the referee sends written down on the way.
class HostSpy final : public RoomHost {
public:
    // Made afresh for each callback, because the room is handed in with the call; both references
    // must outlive the spy.
    HostSpy(RoomHost& room, RoomWatch& watch) : _room(room), _watch(watch) {}

    const std::string& RoomName() const override { return _room.RoomName(); }
    std::vector<RoomMember> Members() const override { return _room.Members(); }
    void SendEvent(std::uint8_t code, int toActorNumber) override {
        // One entry per call, whomever it is addressed to: an event sent to two actors one by one
        // counts twice.
        _watch.events.push_back(code);
        _room.SendEvent(code, toActorNumber);
    }

private:
    RoomHost& _room;
    RoomWatch& _watch;
};

/// The sandbox's referee, watched from its seat.
class WatchedReferee final : public RoomPlugin {
public:
    WatchedReferee(RoomWatch& watch, sandbox::RefereeOptions options) : _watch(watch), _referee(std::move(options)) {}

    void OnGameStarted(RoomHost& room, sim::ByteSpan config) override {
        HostSpy spy(room, _watch);
        _referee.OnGameStarted(spy, config);
    }
    void OnTickConfirmed(RoomHost& room, int tick, const sim::TickInput& input) override {
        // Appended in the order of confirmation, without looking at the tick number. CheckInputs
        // reads tick n at index n - 1, so this relies on ticks being confirmed from 1 upward
        // without gaps.
        _watch.ticks.push_back(input);
        HostSpy spy(room, _watch);
        _referee.OnTickConfirmed(spy, tick, input);
    }
    void OnChecksum(RoomHost& room, const RoomMember& from, int tick, std::uint64_t checksum) override {
        // A second report of a tick by the same member, as may follow a rejoin, replaces the
        // first.
        _watch.checksums[tick][from.userId] = checksum;
        HostSpy spy(room, _watch);
        _referee.OnChecksum(spy, from, tick, checksum);
    }
    void OnMemberJoined(RoomHost& room, const RoomMember& member) override {
        HostSpy spy(room, _watch);
        _referee.OnMemberJoined(spy, member);
    }
    void OnMemberLeft(RoomHost& room, const RoomMember& member) override {
        HostSpy spy(room, _watch);
        _referee.OnMemberLeft(spy, member);
    }
    void OnUpdate(RoomHost& room, double seconds) override {
        HostSpy spy(room, _watch);
        _referee.OnUpdate(spy, seconds);
    }
    void OnRoomClosed(RoomHost& room) override {
        HostSpy spy(room, _watch);
        _referee.OnRoomClosed(spy);
    }

private:
    RoomWatch& _watch;
    sandbox::Referee _referee;
};

// Draws in steps of a thousandth of the range: between 0.01 and 0.075, a roll of 500 gives 0.01 +
// 0.065 * 0.5 = 0.0425.
double Between(sim::FrameRng& dice, double low, double high) {
    return low + (high - low) * dice.Next(0, 1001) / 1000.0;
}

// Spans are half open: {0, 60} holds ticks 0 and 59, but not 60.
bool IsWithin(const std::vector<std::pair<int, int>>& spans, int tick) {
    return std::ranges::any_of(spans, [tick](const auto& span) { return tick >= span.first && tick < span.second; });
}

// The index is the racer's number, by which links, racers and the cut are found; network hosts,
// user ids and the referee's list of members go by the name.
const char* const NAMES[] = {"ann", "bob"};

}  // namespace

// The same seed gives the same faults because the draws are made in a fixed order, which a braced
// list keeps as well. A draw added in between would shift the ones after it and so change the race
// that a seed stands for. The links get seeds of their own: seed 1 gives them 2 and 3.
LinkFaults LinkFaults::Drawn(int seed) {
    sim::RngState state = sim::RngState::Seeded(seed * 7919 + 13);
    sim::FrameRng dice(state);
    LinkFaults faults;
    for (int racer = 0; racer < 2; ++racer) {
        // Up to what the relay is built for: 150 ms round trip, 30 ms jitter and 5 % loss.
        faults.links[racer] = {.delaySeconds = Between(dice, 0.01, 0.075),
                               .jitterSeconds = Between(dice, 0, 0.03),
                               .loss = Between(dice, 0, 0.05),
                               .reordering = Between(dice, 0, 0.1),
                               .seed = static_cast<std::uint64_t>(seed) * 2 + racer};
    }
    // One roll in four brings a cut. It lasts one to four seconds longer than the link timeout, so
    // that the client has time to notice it before the link is back.
    if (dice.Next(0, 4) == 0) {
        faults.cut = Cut{.racer = dice.Next(0, 2),
                         .atSeconds = Between(dice, 15, 45),
                         .seconds = Between(dice, LINK_TIMEOUT_SECONDS + 1, LINK_TIMEOUT_SECONDS + 4)};
    }
    return faults;
}

std::string LinkFaults::Describe() const {
    std::string text;
    for (int racer = 0; racer < 2; ++racer) {
        const LinkConditions& link = links[racer];
        // Values are rounded for reading: a loss of 0.034 is shown as 3 %. The seed, not this
        // text, is what reproduces a race.
        text += Format("{0}: {1} ms, jitter {2} ms, loss {3} %, reordering {4} %; ", NAMES[racer],
                       std::lround(link.delaySeconds * 1000), std::lround(link.jitterSeconds * 1000),
                       std::lround(link.loss * 100), std::lround(link.reordering * 100));
    }
    if (cut) text += Format("{0} cut at {1} s for {2} s", NAMES[cut->racer], cut->atSeconds, cut->seconds);
    return text;
}

/// One start of the race on this client: a new tick source and session, with their own subscriptions.
struct RelayRacer::Session {
    std::shared_ptr<sim::SimDispatcher> dispatcher = std::make_shared<sim::SimDispatcher>();
    std::shared_ptr<RelayTickSource> source;
    std::shared_ptr<sim::SimGame> game;
    // The last tick that an earlier session had verified, or -1 in the first session. It also
    // tells a return to the race from its first start.
    int silentThroughTick = -1;
    // Set by the first Poll, which settles this session's span of unreliable ticks just once.
    bool polled = false;
    bool introEnded = false;
};

/// Writes down what the session submits and the checksums that it reports, on the way to the relay.
class RelayRacer::WatchedSource final : public sim::TickSource {
public:
    WatchedSource(RelayRacer& racer, std::shared_ptr<RelayTickSource> source)
        : _racer(racer), _source(std::move(source)) {}

    void Advance(double seconds) override { _source->Advance(seconds); }
    int TargetTick() const override { return _source->TargetTick(); }
    int InputDelay() const override { return _source->InputDelay(); }
    void Submit(int tick, const sim::TickInput& local) override {
        // The input of a tick that is final already goes nowhere; a command goes to the next open tick.
        const sim::PlayerTick& mine = local[_source->Slot().Index()];
        _racer.submitted.push_back({.tick = tick,
                                    .input = tick > _source->LastFinalTick() ? std::optional{mine.input} : std::nullopt,
                                    .command = mine.command});
        _source->Submit(tick, local);
    }
    bool Take(int tick, sim::TickInput& confirmed) override { return _source->Take(tick, confirmed); }
    void ReportChecksum(int tick, std::uint64_t checksum) override {
        // emplace keeps the first checksum of a tick, so a session that plays ticks again after a
        // rejoin is measured against the one before it. A differing value raises the count and is
        // still reported to the relay.
        const auto [kept, isNew] = _racer.checksums.emplace(tick, checksum);
        if (!isNew && kept->second != checksum) ++_racer.selfDisagreements;
        _source->ReportChecksum(tick, checksum);
    }

private:
    RelayRacer& _racer;
    std::shared_ptr<RelayTickSource> _source;
};

// The name member is declared before the driver and so is set when the driver's seed is worked
// out; this->name is needed because the parameter has been moved from. Seed 3 gives ann's driver 6
// and bob's 7.
RelayRacer::RelayRacer(Network& network, std::string name, int seed)
    : client(network), name(std::move(name)), driver(seed * 2 + (this->name == NAMES[0] ? 0 : 1)), _seed(seed) {
    client.UserId = this->name;
    client.NickName = this->name;

    // Both names have three letters, so the first letter makes the difference: with seed 1, ann
    // draws from 31 + 3 + 97 = 131 and bob from 132. Faction and deck are therefore the same on
    // each run of a seed.
    sim::RngState state = sim::RngState::Seeded(seed * 31 + static_cast<int>(this->name.size() + this->name[0]));
    sim::FrameRng dice(state);
    const auto faction = static_cast<sim::EFactionTypes>(dice.Next(0, 4));
    const std::string& deck = sim::test::ShippedAssets().Decks().GetRandomDeckInfo(dice).Id;
    _record = sim::test::MakePlayer(sim::test::CardsOfDeck(deck), faction);
    _record.playfabId = this->name;
}

// Stops the running game while the session, with its dispatcher and source, still exists. Ended
// sessions were shut down when their link was lost.
RelayRacer::~RelayRacer() {
    if (Game()) Game()->Shutdown();
}

void RelayRacer::Enter(const ClientSettings& settings, const std::string& room) {
    _room = room;
    client.ConnectUsingSettings(settings);
}

// Null without a session, and also from StartSession until the room starts the game, so callers
// have to test it.
sim::SimGame* RelayRacer::Game() const {
    return _session ? _session->game.get() : nullptr;
}

int RelayRacer::Rollbacks() const {
    int rollbacks = Game() ? Game()->Rollbacks() : 0;
    for (const auto& session : _ended) rollbacks += session->game ? session->game->Rollbacks() : 0;
    return rollbacks;
}

// The client is serviced first, so that the states tested below are current. A lost link puts the
// session away and may ask for the rejoin in the same call; a later call starts the new session
// once the client is in a room again.
void RelayRacer::Update(double seconds) {
    client.Service();
    // _joining is not reset after an accepted join, so this path is taken once; the way back after
    // a cut is ReconnectAndRejoin.
    if (client.State() == ClientState::ConnectedToMaster && !_joining) {
        _joining = client.OpJoinOrCreateRoom({.roomName = _room,
                                              .options = {.maxPlayers = 2,
                                                          .plugin = sandbox::REFEREE_PLUGIN_NAME,
                                                          .playerTtlMs = 30'000,
                                                          .emptyRoomTtlMs = 60'000}});
    }
    if (!_session && client.InRoom()) StartSession();

    // As the game does when its link is lost: the race stops, and the player comes back into the same slot.
    if (_session && client.State() == ClientState::Disconnected) {
        // Has to be read before the session is moved away: without a game, Verified returns
        // _lastVerified itself.
        _lastVerified = Verified();
        if (Game()) Game()->Shutdown();
        // Kept because Rollbacks still counts its game. The move leaves _session null, which is
        // what lets StartSession run again.
        _ended.push_back(std::move(_session));
    }
    // A client that was disconnected before it had a game still has -1 here and is not brought
    // back.
    if (!_session && client.State() == ClientState::Disconnected && mayRejoin && _lastVerified >= 0)
        client.ReconnectAndRejoin();

    if (Game() && Game()->IsRunning()) Game()->Update(seconds);
}

void RelayRacer::StartSession() {
    // In place before the source starts, since the handlers for the game's start and for input
    // both dereference _session.
    _session = std::make_unique<Session>();
    _session->silentThroughTick = _lastVerified;
    driver.Restart();
    // The comparison adds 1 or 0: a first start, with -1, is not a rejoin.
    _rejoins += _lastVerified >= 0;
    _session->source = std::make_shared<RelayTickSource>(client);
    _session->source->GameStarted = [this](sim::ByteSpan config, sim::PlayerSlot given) {
        OnGameStarted(config, given);
    };
    _session->dispatcher->PollInput.Subscribe(*this, [this](sim::InputPoll& poll) { Poll(poll); });
    _session->dispatcher->On<sim::EventRaceEnded>().Subscribe(*this, [this](const sim::EventRaceEnded& end) {
        // The conditional yields an optional slot, which becomes the inner value. The outer one is
        // thus set even when nobody won or time ran out; assigning a bare nullopt would clear it,
        // and IsOver would not see that this racer has finished.
        ended = end.winner.IsValid() && !end.raceTimedOut ? std::optional{end.winner.PlayerRef} : std::nullopt;
    });
    // Both send the match's set-up; the room adopts whichever comes first.
    const sim::RaceSetup setup =
        sim::test::MakeSetup(sim::test::ShippedAssets(), _seed % 2 != 0 ? CITY_TRACK : TEMPLE_TRACK, _seed);
    // Both racers build it from the same seed and assets, an odd seed on CITY_TRACK and an even
    // one on TEMPLE_TRACK.
    _session->source->Start(setup.Config.ToByteArray());
}

// Builds the race from the bytes that the room handed out, not from the set-up this racer sent.
// The game gets the source wrapped in a WatchedSource, so that its submissions pass through the
// record.
void RelayRacer::OnGameStarted(sim::ByteSpan config, sim::PlayerSlot given) {
    slot = given;
    Session& session = *_session;
    sim::RaceSetup setup =
        sim::SystemSetup::CreateRace(sim::RuntimeConfig::FromByteArray(config), *SharedAssets(), false);
    session.game = std::make_shared<sim::SimGame>(
        std::move(setup), std::make_shared<WatchedSource>(*this, session.source), session.dispatcher.get(),
        sim::SessionOptions{.mode = sim::SessionMode::Multiplayer,
                            .localPlayers = {given},
                            .silentThroughTick = session.silentThroughTick});
    // A session that comes back leaves this out, as the first one has already sent the player's
    // record into the race.
    if (session.silentThroughTick < 0) session.game->SendPlayerData(given, _record);
}

void RelayRacer::Poll(sim::InputPoll& poll) {
    Session& session = *_session;
    // Input sent before the session has found the server's clock may come too late, as may input sent into a cut,
    // until the session that comes back has caught up with the race. The session that the cut stranded goes on
    // polling for a while, and none of that arrives.
    if (!session.polled) {
        if (session.silentThroughTick < 0) {
            // If the first poll is for tick 3, the span is {0, 63}.
            unreliableTicks.emplace_back(0, poll.Tick + SETTLING_TICKS);
        } else if (!unreliableTicks.empty() && unreliableTicks.back().second == INT_MAX) {
            // Closes the span that ApplyCut left open: one opened as {1170, INT_MAX} becomes
            // {1170, 1560} if the new session first polls at tick 1500.
            unreliableTicks.back().second = poll.Tick + SETTLING_TICKS;
        }
    }
    session.polled = true;
    driver.Poll(*session.game, poll);
}

// Decides from the predicted frame, in which the gameplay state or the player's bot may not exist
// yet. The input then stays neutral, but is still set at the end.
void RaceDriver::Poll(sim::SimGame& game, sim::InputPoll& poll) {
    const sim::SimFrame& frame = game.Predicted();
    const auto* state = frame.FindSingleton<sim::GameplayState>();
    const sim::Bot* bot = FindBot(frame, poll.Player);
    sim::Input input{.PlayerRef = poll.Player};
    if (state && state->state == sim::EGameplayState::IntroCinematics && !_introEnded) {
        // Takes the result of SendCommand, so a command that was not accepted is tried again at
        // the next poll.
        _introEnded = game.SendCommand(
            poll.Player, sim::EndedCurrentCinematicCommand{static_cast<std::uint8_t>(poll.Player.Index()), true});
    }
    if (state && state->state == sim::EGameplayState::Match && bot) {
        input = _driver.Steer(frame, *bot);
        // The request is used up by one tick, whose steering it replaces. The side follows from
        // the car's position: a centre Y of 2 sets Left, 0 or -2 sets Right. A card or boost may
        // still be sent in that tick.
        if (_changingLane) {
            _changingLane = false;
            laneChangeTick = poll.Tick;
            const bool left = BoxOf(frame, *bot).center.Y.AsInt() > 0;
            input = {.PlayerRef = poll.Player, .Left = left, .Right = !left};
        }
        if (auto command = _driver.ChooseCommand(frame, *bot)) game.SendCommand(poll.Player, *command);
    }
    poll.SetInput(input);
}

RelayRace::RelayRace(RelayRaceOptions options) : _options(std::move(options)) {
    _room = Format("match-{0}", _options.seed);
    // The server is given pointers to this race's clock and network, and its plugin factory
    // captures this, so the race must stay at one address while the server lives.
    server = std::make_unique<RelayServer>(RelayServerOptions{
        .regions = {{"eu"}},
        .plugins = [this](const std::string& plugin) -> std::unique_ptr<RoomPlugin> {
            if (plugin != sandbox::REFEREE_PLUGIN_NAME) return nullptr;
            return std::make_unique<WatchedReferee>(
                watch,
                sandbox::RefereeOptions{
                    .assets = SharedAssets(),
                    .allowDebugCommands = false,
                    .desk = {
                        .reportResult =
                            [this](const std::string&, const std::optional<std::string>& winner) {
                                // A race without a winner adds an empty entry, so that IsOver
                                // still counts it as a verdict.
                                watch.results.push_back(winner);
                                return true;
                            },
                        .cancelMatch =
                            [this](const std::string&) {
                                ++watch.cancels;
                                return true;
                            },
                        .membersOf = [](const std::string&) { return std::vector<std::string>{NAMES[0], NAMES[1]}; }}});
        },
        .clock = &clock,
        .network = &network.Host("relay")});

    const ClientSettings settings{
        .nameServer = server->NameServerAddress(), .appId = "tandor", .appVersion = "1", .fixedRegion = "eu"};
    for (int i = 0; i < 2; ++i) {
        // Set before the racer enters, so that even connecting and joining go over the faulty
        // link.
        network.SetConditions(NAMES[i], _options.faults.links[i]);
        racers[i] = std::make_unique<RelayRacer>(network.Host(NAMES[i]), NAMES[i], _options.seed);
        racers[i]->Enter(settings, _room);
    }
}

RelayRace::~RelayRace() = default;

// The clock moves first, so that the server and both racers work at the same time; the cut
// follows, before any of them acts in this frame.
void RelayRace::Frame() {
    clock.Advance(FRAME);
    ApplyCut();
    server->Step();
    for (auto& racer : racers) racer->Update(FRAME);
}

void RelayRace::Run(double seconds) {
    // The small threshold keeps a rounding remainder from adding a frame: 5 seconds make 300
    // frames. Zero or less runs none.
    for (double left = seconds; left > 1e-9; left -= FRAME) Frame();
}

void RelayRace::ApplyCut() {
    if (!_options.faults.cut) return;
    const LinkFaults::Cut& cut = *_options.faults.cut;
    RelayRacer& racer = *racers[cut.racer];
    // _cutEnd also marks that the cut has been made, so it happens once. Its time is counted on
    // the clock from the start of the run, connecting included, not in race ticks.
    if (!_cutEnd && clock.Seconds() >= cut.atSeconds) {
        network.Cut(racer.name, cut.seconds);
        _cutEnd = clock.Seconds() + cut.seconds;
        racer.mayRejoin = false;
        // Opens at the last tick the server confirmed, less the margin: with 1200 confirmed, at
        // 1170. The end is unknown until the racer is back, and Poll fills it in.
        racer.unreliableTicks.emplace_back(static_cast<int>(watch.ticks.size()) - TICKS_BEFORE_CUT, INT_MAX);
    }
    if (_cutEnd && clock.Seconds() >= *_cutEnd) racer.mayRejoin = true;
}

// Needs the referee's verdict as well as an end seen by each racer, so a racer that is still
// catching up after a cut holds the race open.
bool RelayRace::IsOver() const {
    const bool settled = !watch.results.empty() || watch.cancels > 0;
    return settled && std::ranges::all_of(racers, [](const auto& racer) { return racer->ended.has_value(); });
}

RelayRaceReport RelayRace::RunToEnd() {
    while (!IsOver() && clock.Seconds() < _options.longestSeconds) Frame();
    // What the players sent just before the end is still on its way.
    _endTick = static_cast<int>(watch.ticks.size());
    // _endTick is fixed before these extra seconds. Inputs for later ticks go unchecked, while
    // commands that arrive late still get into watch.ticks, where CheckInputs looks for them.
    Run(LINGER_SECONDS);
    return Check();
}

RelayRaceReport RelayRace::Check() const {
    RelayRaceReport report;
    report.raceSeconds = static_cast<double>(watch.ticks.size()) / sim::TICKS_PER_SECOND;
    CheckEnd(report);
    CheckChecksums(report);
    for (const auto& racer : racers) {
        CheckInputs(*racer, report);
        report.rejoins += racer->Rejoins();
        report.rollbacks += racer->Rollbacks();
    }
    if (_options.faults.cut && report.rejoins == 0) report.faults.emplace_back("the cut racer never rejoined");
    return report;
}

void RelayRace::CheckEnd(RelayRaceReport& report) const {
    if (!IsOver()) {
        report.faults.push_back(Format("no end after {0} s", clock.Seconds()));
        return;
    }
    // Without exactly one verdict there is no winner to hold the racers' view against.
    if (watch.cancels > 0 || watch.results.size() != 1) {
        report.faults.push_back(Format("the referee called the match off {0} times and reported {1} results",
                                       watch.cancels, watch.results.size()));
        return;
    }
    report.winner = watch.results.front();
    for (const auto& racer : racers) {
        // IsOver has made sure that the outer optional is set; the inner one is empty if this
        // racer saw no winner.
        const std::optional<sim::PlayerSlot> seen = *racer->ended;
        std::optional<std::string> winner;
        for (const auto& other : racers) {
            // The racers know the winner by slot and the referee by name, so the slot is turned
            // into a name. With no winner on either side, both stay empty and agree.
            if (seen && other->slot == seen) winner = other->name;
        }
        if (winner != report.winner) {
            report.faults.push_back(Format("{0} saw {1} win, the referee {2}", racer->name, winner.value_or("nobody"),
                                           report.winner.value_or("nobody")));
        }
    }
}

void RelayRace::CheckChecksums(RelayRaceReport& report) const {
    const RelayRacer& ann = *racers[0];
    const RelayRacer& bob = *racers[1];
    for (const auto& [tick, checksum] : ann.checksums) {
        const auto theirs = bob.checksums.find(tick);
        // A tick that one client did not report is passed over, not counted as a difference.
        if (theirs == bob.checksums.end()) continue;
        ++report.comparedChecksums;
        if (theirs->second != checksum) {
            // The old count is tested, so each difference is counted but only the first is
            // described; those after it usually follow from it.
            if (report.desyncs++ == 0) report.faults.push_back(Format("the clients differ first at tick {0}", tick));
        }
    }
    // What reached the server is what the clients computed, and the referee found none of it false.
    for (const auto& [tick, byMember] : watch.checksums) {
        for (const auto& racer : racers) {
            const auto sent = byMember.find(racer->name);
            const auto computed = racer->checksums.find(tick);
            // Compared only where both sides have the tick: a report may have been lost with the
            // link.
            if (sent != byMember.end() && computed != racer->checksums.end() && sent->second != computed->second)
                report.faults.push_back(Format("{0}'s checksum of tick {1} changed on the way", racer->name, tick));
        }
    }
    const auto cheats =
        std::ranges::count(watch.events, static_cast<std::uint8_t>(sandbox::RefereeEvent::EndGameByCheat));
    if (cheats > 0) {
        report.desyncs += static_cast<int>(cheats);
        report.faults.push_back(Format("the referee found {0} clients' frames false", cheats));
    }
    for (const auto& racer : racers) {
        if (racer->selfDisagreements > 0)
            report.faults.push_back(Format("{0}'s sessions disagree with each other", racer->name));
    }
    // Half is enough, since ticks missing on either side are not compared. If 3600 ticks and an
    // interval of 60 make 60 expected, 30 pass and 29 do not. This keeps a race with hardly any
    // comparisons from passing as one without desyncs.
    const int expected = static_cast<int>(watch.ticks.size()) / sim::Session::CHECKSUM_INTERVAL;
    if (report.comparedChecksums < expected / 2)
        report.faults.push_back(Format("only {0} of {1} checksums compared", report.comparedChecksums, expected));
}

void RelayRace::CheckInputs(const RelayRacer& racer, RelayRaceReport& report) const {
    if (!racer.slot) {
        report.faults.push_back(racer.name + " never got a slot");
        return;
    }
    const int slot = racer.slot->Index();
    int checked = 0;
    int late = 0;
    // The lists point into racer.submitted and watch.ticks, neither of which changes during the
    // check.
    std::vector<const sim::CommandBytes*> sent;
    std::vector<const sim::CommandBytes*> sentReliably;
    for (const RelayRacer::Submission& mine : racer.submitted) {
        const bool reliable = !IsWithin(racer.unreliableTicks, mine.tick);
        if (!mine.command.IsEmpty()) {
            sent.push_back(&mine.command);
            if (reliable && mine.tick <= _endTick) sentReliably.push_back(&mine.command);
        }
        if (!reliable || !mine.input || mine.tick > _endTick) continue;
        ++checked;
        // Ticks count from 1 and the list from 0, so tick 1 is at index 0. The comparison adds 1
        // for an input that the server confirmed differently.
        late += watch.ticks[mine.tick - 1][slot].input != *mine.input;
    }
    report.checkedInputs += checked;
    report.lateInputs += late;
    // Multiplied rather than divided, so that nothing checked is no fault. Of 3000 inputs, 6 late
    // ones pass (6 * 500 = 3000) and 7 do not (3500).
    if (late * LATE_INPUTS_IN_ONE > checked)
        report.faults.push_back(Format("{0} sent {1} of {2} inputs too late", racer.name, late, checked));

    // Every command that was sent arrives, in order, though a late one lands in a later tick; and none arrives that
    // was not sent.
    std::vector<const sim::CommandBytes*> arrived;
    for (const sim::TickInput& tick : watch.ticks) {
        if (!tick[slot].command.IsEmpty()) arrived.push_back(&tick[slot].command);
    }
    // Tells whether the first list occurs in the second in the same order, with gaps allowed: A, C
    // is part of A, B, C, but C, A is not. Stepping past each match means that equal commands need
    // one match apiece, so A, A is not part of a single A. An empty list is part of any other.
    const auto isPartOf = [](const auto& some, const auto& all) {
        auto next = all.begin();
        for (const sim::CommandBytes* each : some) {
            next = std::find_if(next, all.end(), [each](const sim::CommandBytes* other) { return *other == *each; });
            if (next == all.end()) return false;
            ++next;
        }
        return true;
    };
    // Two lists bound what may arrive. Commands from unreliable ticks or after the end may be
    // missing, so they are left out of the lower bound, but they are allowed to arrive and so
    // belong to the upper one.
    if (!isPartOf(sentReliably, arrived) || !isPartOf(arrived, sent)) {
        report.faults.push_back(
            Format("{0} sent {1} commands and {2} arrived", racer.name, sent.size(), arrived.size()));
    }
}

}  // namespace tandor::relay::test
