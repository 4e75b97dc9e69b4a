#include "platform/relay/wire.h"
#include "tests/platform/relay/racer.h"
#include "tests/platform/relay/relay_test.h"

namespace tandor::relay::test {
namespace {

using sim::PlayerSlot;
using testing::Contains;
using testing::ElementsAre;
using testing::Gt;

class RelayGameTest : public RelayTest {
protected:
    RelayGameTest() { StartRefereeServer(); }

    void StartRefereeServer() {
        StartServer([this](const std::string& name) -> std::unique_ptr<RoomPlugin> {
            if (name != "referee") return nullptr;
            auto made = std::make_unique<WatchingPlugin>();
            plugin = made.get();
            return made;
        });
    }

    Racer& AddRacer(const std::string& name) {
        RoomOptions options = Options();
        options.plugin = "referee";
        racers.push_back(std::make_unique<Racer>(InRoom(name, "race", options)));
        racers.back()->Start();
        return *racers.back();
    }

    /// Frames of the clients: the server, the relay and every race in turn.
    void Race(double seconds) {
        for (double left = seconds; left > 1e-9; left -= FRAME) {
            Run(FRAME);
            for (auto& racer : racers) racer->Update(FRAME);
        }
    }

    WatchingPlugin* plugin = nullptr;
    std::vector<std::unique_ptr<Racer>> racers;
};

TEST_F(RelayGameTest, TwoSessionsAgreeOnEveryTickOverALossyJitteryLink) {
    const LinkConditions link{.delaySeconds = 0.075, .jitterSeconds = 0.03, .loss = 0.05, .reordering = 0.1};
    network.SetConditions("ann", {link.delaySeconds, link.jitterSeconds, link.loss, link.reordering, 11});
    network.SetConditions("bob", {link.delaySeconds, link.jitterSeconds, link.loss, link.reordering, 12});
    Racer& ann = AddRacer("ann");
    Racer& bob = AddRacer("bob");
    Race(20);

    ASSERT_TRUE(ann.game && bob.game);
    EXPECT_EQ(ann.source->Slot(), PlayerSlot::FromIndex(0));
    EXPECT_EQ(bob.source->Slot(), PlayerSlot::FromIndex(1));
    EXPECT_THAT(plugin->configs, ElementsAre(sim::Bytes{1, 2, 3}));
    const auto [compared, differing] = plugin->Agreement();
    EXPECT_GE(compared, 15);
    EXPECT_EQ(differing, 0);
    for (Racer* racer : {&ann, &bob}) {
        EXPECT_GT(racer->game->Rollbacks(), 0);
        EXPECT_GT(racer->Verified(), 20 * 60 - 30);
        EXPECT_TRUE(racer->game->Verified().IsPlayerPresent(PlayerSlot::FromIndex(1)));
        // Once the race runs, input arrives before its tick's deadline, however lossy the way: on the worst link
        // that the relay is built for, a run of lost and held-back packets now and then makes a few ticks late, far
        // fewer than one in a hundred.
        EXPECT_LE(racer->LateInputs(plugin->ticks, 3 * 60), 10);
    }
}

TEST_F(RelayGameTest, ARacerCutOffRejoinsItsSlotAndCatchesUpWhileTheOtherRacesOn) {
    Racer& ann = AddRacer("ann");
    Racer& bob = AddRacer("bob");
    Race(5);
    const int bobVerified = bob.Verified();

    // The cut outlasts the time-out: bob's client gives up and stops its race, as the game's policy does.
    network.Cut("bob", 10);
    // The relay waits for nobody: ann's race goes on at once, long before the relay gives bob's link up.
    const int annAtCut = ann.Verified();
    Race(1);
    EXPECT_GT(ann.Verified(), annAtCut + 50);
    Race(LINK_TIMEOUT_SECONDS - 0.5);
    EXPECT_THAT(bob.probe.Heard(), Contains("disconnected ClientTimeout"));
    bob.game->Shutdown();
    const int annBefore = ann.Verified();
    Race(1.5);
    EXPECT_GT(ann.Verified(), annBefore + 80);
    EXPECT_FALSE(plugin->ticks.back()[1].present);
    EXPECT_TRUE(plugin->ticks.back()[0].present);

    ASSERT_TRUE(bob.probe.client.ReconnectAndRejoin());
    Race(1);
    ASSERT_TRUE(bob.probe.client.InRoom());
    EXPECT_EQ(bob.probe.client.LocalActorNumber(), 2);
    auto rejoined = std::make_unique<Racer>(bob.probe);
    Racer& again = *rejoined;
    racers.push_back(std::move(rejoined));
    again.Start(bobVerified);

    // The whole history comes again, and the new race takes it as fast as a session takes ticks: a portion a frame.
    Race((ann.Verified() / sim::Session::MAX_TICKS_PER_UPDATE + 2) * FRAME);
    ASSERT_TRUE(again.game);
    EXPECT_EQ(again.source->Slot(), PlayerSlot::FromIndex(1));
    EXPECT_GE(again.Verified(), ann.Verified() - 20);
    Race(3);
    EXPECT_TRUE(plugin->ticks.back()[1].present);
    EXPECT_EQ(again.LateInputs(plugin->ticks, static_cast<int>(plugin->ticks.size()) - 60), 0);
    const auto [compared, differing] = plugin->Agreement();
    EXPECT_GE(compared, 18);
    EXPECT_EQ(differing, 0);
    EXPECT_THAT(plugin->configs, ElementsAre(sim::Bytes{1, 2, 3}));
}

TEST_F(RelayGameTest, ARacerWhoRejoinsOverASlowLinkPlaysNoTickThatWasFinalBeforeItCameBack) {
    Racer& ann = AddRacer("ann");
    Racer& bob = AddRacer("bob");
    Race(30);
    const int bobVerified = bob.Verified();
    bob.probe.client.Disconnect();
    bob.game->Shutdown();
    Race(1);

    // The race so far comes back in many pieces, some of them sent again and again.
    network.SetConditions("bob", {.delaySeconds = 0.075, .jitterSeconds = 0.03, .loss = 0.05, .seed = 5});
    ASSERT_TRUE(bob.probe.client.ReconnectAndRejoin());
    Race(1);
    ASSERT_TRUE(bob.probe.client.InRoom());
    auto rejoined = std::make_unique<Racer>(bob.probe);
    Racer& again = *rejoined;
    racers.push_back(std::move(rejoined));
    const int finalBeforeRejoin = static_cast<int>(plugin->ticks.size());
    again.Start(bobVerified);
    Race(3);

    // Until the whole race is there, nothing is predicted, and the player is asked for no tick that is final already.
    ASSERT_FALSE(again.polled.empty());
    EXPECT_GT(again.polled.begin()->first, finalBeforeRejoin);
    EXPECT_GE(again.Verified(), ann.Verified() - 30);
    EXPECT_EQ(again.LateInputs(plugin->ticks, static_cast<int>(plugin->ticks.size()) - 60), 0);
}

/// A peer that speaks the wire directly, as a hostile one would.
class RawPeer {
public:
    RawPeer(Network& network, Address address) : _link(network.Connect(address)) {}

    void Send(const wire::Message& message, Channel channel = Channel::Reliable) {
        _link->Pump();
        _link->Send(channel, wire::Encode(message));
    }
    void SendBytes(ByteSpan bytes) { _link->Send(Channel::Unreliable, bytes); }

    std::vector<wire::Message> Received() {
        _link->Pump();
        std::vector<wire::Message> messages;
        while (auto bytes = _link->Receive()) messages.push_back(wire::Decode(*bytes));
        return messages;
    }

    Connection& Link() { return *_link; }

private:
    std::unique_ptr<Connection> _link;
};

TEST_F(RelayGameTest, AHostilePeerIsStampedWithItsOwnSlotAndSentAwayForAFlood) {
    Racer& ann = AddRacer("ann");
    Race(1);

    // Events come from the server alone, to whom it chooses.
    plugin->greeting = 112;
    ClientProbe& cat = AtMaster("cat");
    cat.client.OpJoinRoom({.roomName = "race"});
    Run();
    EXPECT_THAT(cat.Heard(), ElementsAre("joined", "event 112 from 0"));
    EXPECT_THAT(ann.probe.Heard(), ElementsAre("entered cat"));
    plugin->greeting.reset();
    RawPeer eve(network.Host("eve"), server->RegionAddress("eu"));
    Run(0.1);
    eve.Send(wire::Authenticate{.userId = "ann"});
    eve.Send(wire::EnterRoom{.mode = EnterMode::Join, .name = "race", .rejoin = true});
    Run(0.1);
    EXPECT_THAT(eve.Received(), Contains(testing::VariantWith<wire::EnterFailed>(
                                    testing::Field(&wire::EnterFailed::code, error_code::USER_STILL_ACTIVE))));

    RawPeer mallory(network.Host("mallory"), server->RegionAddress("eu"));
    Run(0.1);
    mallory.Send(wire::Authenticate{.userId = "mallory"});
    mallory.Send(wire::EnterRoom{.mode = EnterMode::Join, .name = "race"});
    mallory.Send(wire::StartGame{.config = {6, 6, 6}});
    Run(0.1);
    // Whatever it sends goes into its own slot; events and final ticks are not its to send.
    const std::array lane = {std::uint8_t{1}};
    mallory.Send(wire::Record{.tick = 1, .bytes = {9}});
    mallory.Send(wire::Command{.tick = 1, .bytes = sim::CommandBytes(lane)});
    mallory.Send(wire::Inputs{.firstTick = static_cast<int>(plugin->ticks.size()) + 20, .bits = {0xff}},
                 Channel::Unreliable);
    mallory.Send(wire::Event{.code = 111});
    mallory.Send(wire::FinalTicks{.firstTick = 1, .ticks = {sim::TickInput{}}});
    mallory.SendBytes(sim::Bytes{0xff, 0x00, 0x13});
    Race(1);
    EXPECT_THAT(ann.probe.Heard(), testing::Not(Contains(testing::HasSubstr("event"))));
    EXPECT_THAT(plugin->configs, ElementsAre(sim::Bytes{1, 2, 3}));
    bool recorded = false;
    bool commanded = false;
    for (const sim::TickInput& tick : plugin->ticks) {
        EXPECT_EQ(tick[0].record.empty() || tick[0].record != sim::Bytes{9}, true);
        recorded |= tick[1].record == sim::Bytes{9};
        commanded |= !tick[1].command.IsEmpty();
        EXPECT_TRUE(tick[0].command.IsEmpty() || tick[0].command != sim::CommandBytes(lane));
    }
    EXPECT_TRUE(recorded && commanded);
    EXPECT_EQ(plugin->ticks.back()[1].input, 0xffu);

    // A flood is dropped, and a peer that keeps on is sent away; the race goes on.
    const int before = ann.Verified();
    for (int i = 0; i < 5000; ++i) mallory.Send(wire::Checksum{.tick = 1, .value = 1});
    Race(1);
    std::vector<wire::Message> heard = mallory.Received();
    EXPECT_THAT(heard, Contains(testing::VariantWith<wire::Closing>(
                           testing::Field(&wire::Closing::cause, DisconnectCause::DisconnectByOperationLimit))));
    EXPECT_EQ(mallory.Link().State(), LinkState::Closed);
    EXPECT_GT(ann.Verified(), before + 50);
    EXPECT_FALSE(plugin->ticks.back()[1].present);
}

/// A spectator's link: it enters under the shared id and asks to watch the game.
RawPeer& Watch(std::vector<std::unique_ptr<RawPeer>>& peers, MemoryNetwork& network, Address region, const char* host) {
    peers.push_back(std::make_unique<RawPeer>(network.Host(host), region));
    return *peers.back();
}

template <class T>
std::vector<T> OfType(const std::vector<wire::Message>& messages) {
    std::vector<T> found;
    for (const wire::Message& message : messages) {
        if (const T* each = std::get_if<T>(&message)) found.push_back(*each);
    }
    return found;
}

TEST_F(RelayGameTest, SpectatorsShareOneIdTakeNoSlotAndSendNothingIntoTheRace) {
    RoomOptions options = Options();
    options.plugin = "referee";
    options.maxPlayers = 2;
    racers.push_back(std::make_unique<Racer>(InRoom("ann", "race", options)));
    Racer& ann = *racers.back();

    // One watches before the game has a set-up record: its own is not adopted, and it waits for the racers'.
    std::vector<std::unique_ptr<RawPeer>> spectators;
    RawPeer& early = Watch(spectators, network, server->RegionAddress("eu"), "early");
    Run(0.1);
    early.Send(wire::Authenticate{.userId = SPECTATOR_USER_ID});
    early.Send(wire::EnterRoom{.mode = EnterMode::Join, .name = "race"});
    early.Send(wire::StartGame{.racer = true, .config = {6, 6, 6}});
    Run(0.2);
    EXPECT_EQ(OfType<wire::Entered>(early.Received()).size(), 1u);
    EXPECT_TRUE(plugin->configs.empty());

    ann.Start();
    racers.push_back(std::make_unique<Racer>(InRoom("bob", "race", options)));
    Racer& bob = *racers.back();
    bob.Start();
    Race(3);
    ASSERT_TRUE(ann.game && bob.game);
    EXPECT_EQ(bob.source->Slot(), PlayerSlot::FromIndex(1));
    EXPECT_THAT(plugin->configs, ElementsAre(sim::Bytes{1, 2, 3}));
    const std::vector<wire::Message> earlyHeard = early.Received();
    ASSERT_EQ(OfType<wire::GameStarted>(earlyHeard).size(), 1u);
    EXPECT_FALSE(OfType<wire::GameStarted>(earlyHeard)[0].slot.IsValid());
    EXPECT_FALSE(OfType<wire::FinalTicks>(earlyHeard).empty());

    // A second one, in a room full of players, joins late under the same id and is handed the record and all ticks.
    RawPeer& late = Watch(spectators, network, server->RegionAddress("eu"), "late");
    Run(0.1);
    late.Send(wire::Authenticate{.userId = SPECTATOR_USER_ID});
    late.Send(wire::EnterRoom{.mode = EnterMode::Join, .name = "race"});
    late.Send(wire::StartGame{.racer = true, .config = {6, 6, 6}});
    Run(0.1);
    const std::vector<wire::Message> lateHeard = late.Received();
    ASSERT_EQ(OfType<wire::GameStarted>(lateHeard).size(), 1u);
    const wire::GameStarted started = OfType<wire::GameStarted>(lateHeard)[0];
    EXPECT_FALSE(started.slot.IsValid());
    EXPECT_EQ(started.config, sim::Bytes({1, 2, 3}));
    EXPECT_GT(started.serverTick, 2 * 60);
    int through = 0;
    for (const wire::FinalTicks& batch : OfType<wire::FinalTicks>(lateHeard)) {
        EXPECT_EQ(batch.firstTick, through + 1);
        through += static_cast<int>(batch.ticks.size());
    }
    EXPECT_GE(through, started.serverTick);
    EXPECT_THAT(ann.probe.Heard(), testing::IsSupersetOf({"entered Spectator", "entered Spectator"}));
    ASSERT_NE(ann.probe.client.CurrentRoom(), nullptr);
    EXPECT_EQ(ann.probe.client.CurrentRoom()->masterActorNumber, ann.probe.client.LocalActorNumber());

    // Nothing that a spectator sends reaches the race, its referee or the room.
    const int from = static_cast<int>(plugin->ticks.size());
    const std::array lane = {std::uint8_t{1}};
    for (RawPeer* spectator : {&early, &late}) {
        spectator->Send(wire::Record{.tick = from + 1, .bytes = {9}});
        spectator->Send(wire::Command{.tick = from + 1, .bytes = sim::CommandBytes(lane)});
        spectator->Send(wire::Inputs{.firstTick = from + 1, .bits = {0xff, 0xff, 0xff}}, Channel::Unreliable);
        spectator->Send(wire::Checksum{.tick = from, .value = 1});
        spectator->Send(wire::SetRoom{.isVisible = false, .changed = {{"mine", true}}});
    }
    Race(1);
    for (std::size_t tick = from; tick < plugin->ticks.size(); ++tick) {
        for (int slot = 0; slot < sim::MAX_PLAYERS; ++slot) {
            EXPECT_NE(plugin->ticks[tick][slot].record, sim::Bytes{9});
            EXPECT_NE(plugin->ticks[tick][slot].input, 0xffu);
        }
        EXPECT_FALSE(plugin->ticks[tick][2].present);
    }
    for (const auto& [tick, byMember] : plugin->checksums) EXPECT_FALSE(byMember.contains(SPECTATOR_USER_ID));
    EXPECT_THAT(ann.probe.Heard(), testing::Not(Contains(testing::HasSubstr("properties"))));
    EXPECT_TRUE(ann.probe.client.CurrentRoom()->isVisible);

    // A spectator who goes is gone at once; it holds no place to come back to.
    early.Link().Close();
    Run(0.1);
    EXPECT_THAT(ann.probe.Heard(), Contains("gone Spectator"));

    // It cannot make a room of its own either.
    RawPeer& maker = Watch(spectators, network, server->RegionAddress("eu"), "maker");
    Run(0.1);
    maker.Send(wire::Authenticate{.userId = SPECTATOR_USER_ID});
    maker.Send(wire::EnterRoom{.mode = EnterMode::JoinOrCreate, .name = "elsewhere"});
    Run(0.1);
    EXPECT_THAT(maker.Received(), Contains(testing::VariantWith<wire::EnterFailed>(
                                      testing::Field(&wire::EnterFailed::code, error_code::GAME_DOES_NOT_EXIST))));
}

/// A server that takes user ids from the backend's sessions alone.
class RelaySignInTest : public RelayGameTest {
protected:
    RelaySignInTest() {
        checkCredential = [](const std::string& credential) -> std::optional<std::string> {
            static const std::map<std::string, std::string> SESSIONS = {
                {"ann's session", "ann"}, {"bob's session", "bob"}, {"eve's session", "eve"}};
            const auto found = SESSIONS.find(credential);
            return found == SESSIONS.end() ? std::nullopt : std::optional{found->second};
        };
        StartRefereeServer();
    }

    ClientProbe& SignIn(const std::string& host, const std::string& claimedId, const std::string& credential) {
        clients.push_back(std::make_unique<ClientProbe>(network.Host(host), claimedId));
        ClientProbe& probe = *clients.back();
        probe.client.AuthToken = credential;
        EXPECT_TRUE(probe.client.ConnectUsingSettings(Settings()));
        Run(1);
        return probe;
    }

    Racer& SignedInRacer(const std::string& name) {
        ClientProbe& probe = SignIn(name, name, name + "'s session");
        RoomOptions options = Options();
        options.plugin = "referee";
        EXPECT_TRUE(probe.client.OpJoinOrCreateRoom({.roomName = "race", .options = options}));
        Run(1);
        probe.Heard();
        racers.push_back(std::make_unique<Racer>(probe));
        racers.back()->Start();
        return *racers.back();
    }

    /// What a peer that speaks the wire itself is answered when it signs in and asks for a place in the race.
    std::vector<wire::Message> Try(const char* host, const std::string& userId, const std::string& credential,
                                   bool rejoin) {
        RawPeer& peer = *peers.emplace_back(std::make_unique<RawPeer>(network.Host(host), server->RegionAddress("eu")));
        Run(0.1);
        peer.Send(wire::Authenticate{.userId = userId, .token = credential});
        peer.Send(wire::EnterRoom{.mode = EnterMode::Join, .name = "race", .rejoin = rejoin});
        peer.Send(wire::StartGame{.racer = true, .config = {6}});
        Run(0.2);
        return peer.Received();
    }

    std::vector<std::unique_ptr<RawPeer>> peers;
};

TEST_F(RelaySignInTest, TheUserIdIsTheCredentialsAndAForgedOneIsSentAway) {
    ClientProbe& forged = SignIn("eve", "ann", "ann's sessio");
    EXPECT_THAT(forged.Heard(), testing::IsSupersetOf({"sign-in refused", "disconnected CustomAuthenticationFailed"}));
    EXPECT_EQ(forged.client.State(), ClientState::Disconnected);

    ClientProbe& claiming = SignIn("eve2", "ann", "eve's session");
    EXPECT_THAT(claiming.Heard(), ElementsAre("connected", "signed in", "master"));
    EXPECT_EQ(claiming.client.UserId, "eve");

    ClientProbe& watcher = SignIn("watcher", "ann", "");
    EXPECT_THAT(watcher.Heard(), ElementsAre("connected", "master"));
    EXPECT_EQ(watcher.client.UserId, SPECTATOR_USER_ID);
}

TEST_F(RelaySignInTest, OnlyThePlayerWhoseSessionItIsTakesBackASlot) {
    Racer& ann = SignedInRacer("ann");
    Racer& bob = SignedInRacer("bob");
    Race(3);
    ASSERT_TRUE(ann.game && bob.game);
    ASSERT_EQ(ann.source->Slot(), PlayerSlot::FromIndex(0));
    const int annActor = ann.probe.client.LocalActorNumber();

    // While ann is away, whoever knows her id gets neither her place nor her slot, and cannot lock her out.
    network.Cut("ann", 10);
    Race(LINK_TIMEOUT_SECONDS + 0.5);
    EXPECT_THAT(ann.probe.Heard(), Contains("disconnected ClientTimeout"));
    ann.game->Shutdown();
    const auto failedWith = [](int code) {
        return Contains(testing::VariantWith<wire::EnterFailed>(testing::Field(&wire::EnterFailed::code, code)));
    };
    EXPECT_THAT(Try("eve", "ann", "eve's session", /*rejoin=*/true), failedWith(error_code::USER_NOT_IN_ROOM));
    EXPECT_THAT(Try("forger", "ann", "forged", /*rejoin=*/true),
                Contains(testing::VariantWith<wire::Closing>(
                    testing::Field(&wire::Closing::cause, DisconnectCause::CustomAuthenticationFailed))));
    for (const bool rejoin : {false, true}) {
        const std::vector<wire::Message> watched = Try(rejoin ? "watcher" : "watcher2", "ann", "", rejoin);
        ASSERT_EQ(OfType<wire::Entered>(watched).size(), 1u);
        EXPECT_NE(OfType<wire::Entered>(watched)[0].localActorNumber, annActor);
        ASSERT_EQ(OfType<wire::GameStarted>(watched).size(), 1u);
        EXPECT_FALSE(OfType<wire::GameStarted>(watched)[0].slot.IsValid());
    }
    for (const sim::TickInput& tick : plugin->ticks)
        EXPECT_TRUE(tick[0].record.empty() || tick[0].record != sim::Bytes{6});

    // Ann herself comes back to her place and her slot.
    Race(1);
    ASSERT_TRUE(ann.probe.client.ReconnectAndRejoin());
    Race(1);
    ASSERT_TRUE(ann.probe.client.InRoom());
    EXPECT_EQ(ann.probe.client.LocalActorNumber(), annActor);
    racers.push_back(std::make_unique<Racer>(ann.probe));
    Racer& again = *racers.back();
    again.Start(ann.Verified());
    Race(1);
    ASSERT_TRUE(again.game);
    EXPECT_EQ(again.source->Slot(), PlayerSlot::FromIndex(0));
    EXPECT_TRUE(plugin->ticks.back()[0].present);
}

TEST_F(RelaySignInTest, ARejoinTakesThePlaceOfAnOldLinkThatStillCountsAsLive) {
    Racer& ann = SignedInRacer("ann");
    Racer& bob = SignedInRacer("bob");
    Race(3);
    ASSERT_TRUE(ann.game && bob.game);
    const int annActor = ann.probe.client.LocalActorNumber();
    bob.probe.Heard();

    // Ann's client gives its link up, while at the relay somebody keeps it alive.
    network.StrandFarEnds("ann");
    Race(0.5);
    EXPECT_THAT(ann.probe.Heard(), Contains("disconnected ClientTimeout"));
    ann.game->Shutdown();
    EXPECT_THAT(bob.probe.Heard(), testing::Not(Contains("inactive ann")));
    const auto failedWith = [](int code) {
        return Contains(testing::VariantWith<wire::EnterFailed>(testing::Field(&wire::EnterFailed::code, code)));
    };
    // Nobody else's session takes the place over, and a plain join of her own is still refused.
    EXPECT_THAT(Try("eve", "ann", "eve's session", /*rejoin=*/true), failedWith(error_code::USER_NOT_IN_ROOM));
    EXPECT_THAT(Try("ann2", "ann", "ann's session", /*rejoin=*/false), failedWith(error_code::USER_STILL_ACTIVE));

    ASSERT_TRUE(ann.probe.client.ReconnectAndRejoin());
    Race(1);
    ASSERT_TRUE(ann.probe.client.InRoom());
    EXPECT_EQ(ann.probe.client.LocalActorNumber(), annActor);
    EXPECT_THAT(bob.probe.Heard(), testing::IsSupersetOf({"inactive ann", "entered ann"}));
    racers.push_back(std::make_unique<Racer>(ann.probe));
    Racer& again = *racers.back();
    again.Start(ann.Verified());
    Race(2);
    ASSERT_TRUE(again.game);
    EXPECT_EQ(again.source->Slot(), PlayerSlot::FromIndex(0));
    EXPECT_TRUE(plugin->ticks.back()[0].present);
    // The old link, sent away, takes nothing with it.
    EXPECT_TRUE(ann.probe.client.InRoom());
    EXPECT_THAT(bob.probe.Heard(), testing::Not(Contains("inactive ann")));
}

}  // namespace
}  // namespace tandor::relay::test
