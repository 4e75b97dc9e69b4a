#include "sandbox/relay/referee.h"

#include <gmock/gmock.h>

#include "platform/sim/session/tick_source.h"
#include "simulation/model/commands.h"
#include "simulation/model/events.h"
#include "simulation/model/sim_dispatcher.h"
#include "simulation/model/sim_game.h"
#include "simulation/rules/system_setup.h"
#include "tests/simulation/races/scripted_race.h"
#include "tests/support/main/log_capture.h"

namespace tandor::test {
namespace {

using sandbox::Referee;
using sandbox::RefereeEvent;
using sim::PlayerTick;
using sim::TickInput;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr int MINUTE = 60 * sim::TICKS_PER_SECOND;
constexpr int ANN = 1;
constexpr int BOB = 2;

struct SentEvent {
    RefereeEvent code;
    int toActor = 0;
    bool operator==(const SentEvent&) const = default;
};

/// A room as a plug-in sees it, with the verdicts that reach the backend.
class FakeRoom : public relay::RoomHost {
public:
    const std::string& RoomName() const override { return name; }
    std::vector<relay::RoomMember> Members() const override { return members; }
    void SendEvent(std::uint8_t code, int toActorNumber) override {
        sent.push_back({static_cast<RefereeEvent>(code), toActorNumber});
    }

    relay::RoomMember Member(int actor) const { return members.at(actor - 1); }

    std::string name = "match-7";
    std::vector<relay::RoomMember> members = {{ANN, "ann", sim::PlayerSlot::FromIndex(0)},
                                              {BOB, "bob", sim::PlayerSlot::FromIndex(1)}};
    std::vector<SentEvent> sent;
    std::vector<std::optional<std::string>> results;
    int cancels = 0;
};

sim::RuntimePlayer Racer(const char* playerId) {
    sim::RuntimePlayer player = sim::test::MakePlayer(sim::test::CardsOfDeck("alpha"), sim::EFactionTypes::All);
    player.playfabId = playerId;
    return player;
}

sim::InputBits Braking(int slot) {
    return sim::Input{.PlayerRef = sim::PlayerSlot::FromIndex(slot), .Brake = true}.Pack();
}

/// The ticks of a whole race as the room confirms them, and the checksums that an honest client reports.
struct RecordedRace {
    std::vector<TickInput> ticks;
    std::vector<std::pair<int, std::uint64_t>> checksums;
    /// The winner that the clients see, by player id; none for a time-out.
    std::optional<std::string> clientsWinner;
};

/// A client's checksums are those of its verified frames, which follow the confirmed ticks alone.
class ChecksumTaker : public sim::RecordedTickSource {
public:
    void ReportChecksum(int tick, std::uint64_t checksum) override { checksums.emplace_back(tick, checksum); }
    std::vector<std::pair<int, std::uint64_t>> checksums;
};

sim::Bytes SetUpRecord() {
    return sim::test::MakeSetup(sim::test::ShippedAssets(), CITY_TRACK, 1).Config.ToByteArray();
}

/// What an honest client of an environment that does, or does not, obey debug commands makes of the ticks.
void RaceAsAClient(RecordedRace& race, bool allowDebugCommands) {
    const RaceAssets& assets = sim::test::ShippedAssets();
    auto source = std::make_shared<ChecksumTaker>();
    for (const TickInput& tick : race.ticks) source->Append(tick);
    sim::RaceSetup setup = sim::SystemSetup::CreateRace(sim::RuntimeConfig::FromByteArray(SetUpRecord()), assets.Assets,
                                                        allowDebugCommands);
    sim::SimDispatcher dispatcher;
    std::optional<sim::PlayerSlot> winner;
    dispatcher.On<sim::EventRaceEnded>().Subscribe(dispatcher, [&winner](const sim::EventRaceEnded& end) {
        if (end.winner.IsValid() && !end.raceTimedOut) winner = end.winner.PlayerRef;
    });
    sim::SimGame client(std::move(setup), source, &dispatcher,
                        {.mode = sim::SessionMode::Multiplayer, .localPlayers = {}});
    while (client.Verified().Number() < static_cast<int>(race.ticks.size())) client.Update();
    race.checksums = source->checksums;
    if (winner) race.clientsWinner = client.Verified().GetPlayerData(*winner)->playfabId;
}

/// How the racers behave. Either may stand on the brakes, or never send its record.
struct Plan {
    const char* bobsId = "bob";
    bool annBrakes = false;
    bool bobBrakes = true;
    bool bobJoins = true;
    bool hostile = false;
    /// Bob sends debug commands through the race, and the clients' environment obeys them or not.
    bool bobSendsDebugCommands = false;
    bool clientsAllowDebugCommands = false;
    int longest = 7 * MINUTE;
};

RecordedRace Record(const Plan& plan) {
    sim::test::ScriptedRace race({.players = {Racer("ann"), Racer(plan.bobsId)}, .hostile = plan.hostile});
    RecordedRace recorded;
    while (!race.IsOver() && race.frame.Number() < plan.longest) {
        TickInput tick = race.Decide();
        if (plan.annBrakes) tick[0].input = Braking(0);
        if (plan.bobBrakes) tick[1].input = Braking(1);
        if (!plan.bobJoins) tick[1] = {};
        if (plan.bobSendsDebugCommands && tick[1].command.IsEmpty() && race.frame.Number() > 20 * 60 &&
            race.frame.Number() % 240 == 0) {
            using Order = sim::DebugHelperCommand::DebugCommandType;
            const Order orders[] = {Order::SendPlayersToEndOfRace, Order::RemoveBotHealth, Order::StopBots};
            const Order order = orders[race.frame.Number() / 240 % 3];
            tick[1].command = sim::EncodeCommand(sim::DebugHelperCommand{ToText(order), order == Order::StopBots});
        }
        race.frame.Step(tick);
        recorded.ticks.push_back(tick);
    }
    // The race-end event awaits the verification of its tick, which the next one brings.
    recorded.ticks.emplace_back();
    RaceAsAClient(recorded, plan.clientsAllowDebugCommands);
    return recorded;
}

class RefereeTest : public testing::Test {
protected:
    Referee MakeReferee(bool allowDebugCommands = false) {
        return Referee(
            {.assets = std::make_shared<const sim::AssetDatabase>(sim::test::ShippedAssets().Assets),
             .allowDebugCommands = allowDebugCommands,
             .desk = {.reportResult =
                          [this](const std::string& match, const std::optional<std::string>& winner) {
                              EXPECT_EQ(match, room.name);
                              room.results.push_back(winner);
                              return true;
                          },
                      .cancelMatch =
                          [this](const std::string& match) {
                              EXPECT_EQ(match, room.name);
                              ++room.cancels;
                              return true;
                          },
                      .membersOf = [](const std::string&) { return std::vector<std::string>{"bob", "ann"}; }}});
    }

    /// Feeds the ticks, and after each one the checksums that the clients have for it.
    void Play(Referee& referee, const RecordedRace& race, std::uint64_t bobsError = 0) {
        auto checksum = race.checksums.begin();
        for (int tick = 1; tick <= static_cast<int>(race.ticks.size()); ++tick) {
            referee.OnTickConfirmed(room, tick, race.ticks[tick - 1]);
            referee.OnUpdate(room, 1.0 / sim::TICKS_PER_SECOND);
            for (; checksum != race.checksums.end() && checksum->first <= tick; ++checksum) {
                referee.OnChecksum(room, room.Member(ANN), checksum->first, checksum->second);
                referee.OnChecksum(room, room.Member(BOB), checksum->first, checksum->second + bobsError);
            }
        }
    }

    FakeRoom room;
};

TEST_F(RefereeTest, ReportsTheWinnerOrTheTimeOutOnceAndFlagsOnlyAFalseChecksum) {
    struct Case {
        Plan plan;
        std::uint64_t bobsError;
        std::optional<std::string> winner;
        std::vector<SentEvent> sent;
    };
    const Case cases[] = {
        {.plan = {}, .bobsError = 0, .winner = "ann", .sent = {}},
        {.plan = {}, .bobsError = 1, .winner = "ann", .sent = {{RefereeEvent::EndGameByCheat, BOB}}},
        {.plan = {.annBrakes = true}, .bobsError = 0, .winner = std::nullopt, .sent = {}},
    };
    LogCapture log;
    for (const Case& test : cases) {
        room = {};
        Referee referee = MakeReferee();
        const RecordedRace race = Record(test.plan);
        referee.OnGameStarted(room, SetUpRecord());
        Play(referee, race, test.bobsError);
        // The clients' frames go on after the finish, where the referee no longer follows them.
        const int lines = log.Count("[Referee]");
        const int after = static_cast<int>(race.ticks.size()) / 60 * 60 + 60;
        for (int tick = after; tick < after + 3000; tick += 60) referee.OnChecksum(room, room.Member(BOB), tick, 0);
        EXPECT_EQ(log.Count("[Referee]"), lines);
        referee.OnRoomClosed(room);

        EXPECT_THAT(room.results, ElementsAre(test.winner));
        EXPECT_EQ(room.cancels, 0);
        EXPECT_EQ(room.sent, test.sent);
        EXPECT_GT(race.checksums.size(), 60u);
    }
}

TEST_F(RefereeTest, CallsOffARaceWhoseSecondRecordNeverComesAndCountsAnAbandonedOneAsUnfinished) {
    Referee stuck = MakeReferee();
    stuck.OnGameStarted(room, SetUpRecord());
    Play(stuck, Record({.bobJoins = false, .longest = static_cast<int>(sandbox::PLAYER_RECORD_WAIT_SECONDS - 1) * 60}));
    EXPECT_THAT(room.sent, IsEmpty());
    stuck.OnUpdate(room, 2);
    EXPECT_THAT(room.sent, ElementsAre(SentEvent{RefereeEvent::ReleaseStuckWaitingPlayers, 0}));
    stuck.OnUpdate(room, 60);
    stuck.OnRoomClosed(room);
    EXPECT_EQ(room.cancels, 1);

    Referee neverStarted = MakeReferee();
    neverStarted.OnRoomClosed(room);
    EXPECT_EQ(room.cancels, 2);

    Referee abandoned = MakeReferee();
    abandoned.OnGameStarted(room, SetUpRecord());
    Play(abandoned, Record({.longest = MINUTE}));
    abandoned.OnUpdate(room, 60);
    abandoned.OnRoomClosed(room);
    EXPECT_THAT(room.results, ElementsAre(std::nullopt));
    EXPECT_EQ(room.cancels, 2);
    EXPECT_EQ(room.sent.size(), 1u);
}

TEST_F(RefereeTest, HostileInputIsLoggedAndChangesNothingOfTheRace) {
    LogCapture log;
    Referee unusable = MakeReferee();
    unusable.OnGameStarted(room, sim::Bytes{0xff, 0x01, 0x7f});
    unusable.OnTickConfirmed(room, 1, {});
    EXPECT_EQ(room.cancels, 1);

    // Forged commands and records in the ticks, checksums of ticks that no client reports, and ticks out of turn.
    const RecordedRace race = Record({.bobBrakes = false, .hostile = true});
    Referee referee = MakeReferee();
    referee.OnGameStarted(room, SetUpRecord());
    referee.OnGameStarted(room, sim::Bytes{1, 2, 3});
    for (const int tick : {-60, 0, 59, 61, 60 * 1000 * 1000, std::numeric_limits<int>::max()}) {
        referee.OnChecksum(room, room.Member(BOB), tick, 0);
    }
    referee.OnTickConfirmed(room, 2, race.ticks[1]);
    referee.OnTickConfirmed(room, -1, race.ticks[1]);
    Play(referee, race);
    referee.OnTickConfirmed(room, static_cast<int>(race.ticks.size()), race.ticks.back());
    referee.OnRoomClosed(room);

    EXPECT_EQ(room.results.size(), 1u);
    EXPECT_THAT(room.sent, IsEmpty());
    EXPECT_EQ(room.cancels, 1);
    EXPECT_GT(log.Count("[Referee]"), 5);

    // Nobody settles a match by racing under its name with someone who is not in it, or with a second self.
    for (const char* stranger : {"eve", "ann"}) {
        Referee impostor = MakeReferee();
        impostor.OnGameStarted(room, SetUpRecord());
        Play(impostor, Record({.bobsId = stranger, .longest = 3 * MINUTE}));
        impostor.OnRoomClosed(room);
    }
    EXPECT_EQ(room.results.size(), 1u);
    EXPECT_EQ(room.cancels, 1);
}

TEST_F(RefereeTest, DebugCommandsCountForTheRefereeExactlyAsForTheClientsOfItsEnvironment) {
    struct Case {
        const char* environment;
        bool clientsAllow, refereeAllows;
        bool cheatersFlagged;
    };
    // In PROD a racer's debug commands change nothing, for the clients as for the referee. A referee that obeyed them
    // while its clients did not would find both honest clients false and settle a race that neither saw.
    const Case cases[] = {
        {"PROD", false, false, false},
        {"DEV", true, true, false},
        {"PROD clients, DEV referee", false, true, true},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.environment);
        room = {};
        const RecordedRace race =
            Record({.bobBrakes = false, .bobSendsDebugCommands = true, .clientsAllowDebugCommands = test.clientsAllow});
        Referee referee = MakeReferee(test.refereeAllows);
        referee.OnGameStarted(room, SetUpRecord());
        Play(referee, race);
        referee.OnRoomClosed(room);
        ASSERT_EQ(room.results.size(), 1u);
        if (test.cheatersFlagged) {
            EXPECT_THAT(room.sent, testing::UnorderedElementsAre(SentEvent{RefereeEvent::EndGameByCheat, ANN},
                                                                 SentEvent{RefereeEvent::EndGameByCheat, BOB}));
        } else {
            EXPECT_THAT(room.sent, IsEmpty());
            EXPECT_EQ(room.results[0], race.clientsWinner);
        }
    }
    // In PROD they leave the race as it would have been without them.
    const RecordedRace honest = Record({.bobBrakes = false});
    EXPECT_EQ(Record({.bobBrakes = false, .bobSendsDebugCommands = true}).clientsWinner, honest.clientsWinner);
}

}  // namespace
}  // namespace tandor::test
