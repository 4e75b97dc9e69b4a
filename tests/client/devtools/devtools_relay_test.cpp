/*
 * Checks, over the fixture's relay and a rival's machine, that debug menu commands change both
 * races and that the auto-connect screen gets its player from connecting to a started race.
 * DevtoolsRelay adds readers for the verified state of the two games; AutoConnect builds on it
 * with a screen made in code and with further relay clients. The screen cases mostly follow one
 * path: make the screen, run time until it reaches a state, act, run on briefly so that room
 * properties can travel, then compare room, screen and log.
 */
#include "client/accounts/players/players_data_manager.h"
#include "client/app/account/custodial_wallet_services_manager.h"
#include "client/backend/be_services_manager.h"
#include "client/backend/connectivity/internet_checker.h"
#include "client/backend/rest_api_services_manager.h"
#include "client/content/balancing/shipped_tracks.h"
#include "client/devtools/auto_connect/ui_auto_connect.h"
#include "client/devtools/debug_menu/debug_menu.h"
#include "client/kit/fields.h"
#include "client/race/game_manager.h"
#include "client/race/matchmaking/matchmaking_service.h"
#include "client/race/participants/players_ref_container.h"
#include "client/race/participants/runtime_player_helper.h"
#include "client/race/relay/relay_settings.h"
#include "client/race/running/sim_runner.h"
#include "client/race/start_simulation_service.h"
#include "platform/engine/http/http.h"
#include "platform/engine/ui/ui.h"
#include "platform/engine/ui/widgets/control.h"
#include "platform/engine/ui/widgets/label.h"
#include "platform/relay/relay_tick_source.h"
#include "simulation/model/commands.h"
#include "simulation/model/sim_game.h"
#include "simulation/rules/system_setup.h"
#include "tests/client/race/relay/relay_race_fixture.h"

namespace tandor::test {
namespace {

using sim::PlayerSlot;

constexpr PlayerSlot FIRST = PlayerSlot::FromIndex(0);
constexpr PlayerSlot SECOND = PlayerSlot::FromIndex(1);

/// The client's relay services and race beside a rival's machine.
class DevtoolsRelay : public RelayRaceFixture {
protected:
    // Dereferences bob->game through get(), so the rival's race must have been started and waited
    // for before the pointers are used.
    std::vector<const sim::SimGame*> Both() const { return {&Ann(), bob->game.get()}; }

    // Searches the verified frame, on which both machines must agree, and throws when no bot has
    // the slot, so that a missing racer fails the case with a reason.
    static const sim::Bot& RacerIn(const sim::SimGame& game, PlayerSlot slot) {
        for (const sim::Bot& bot : game.Verified().All<sim::Bot>()) {
            if (bot.PlayerId == slot) return bot;
        }
        throw std::runtime_error("No such racer");
    }

    /// Both machines have verified this tick.
    bool BothPast(int tick) const { return Ann().Verified().Number() > tick && bob->game->Verified().Number() > tick; }
};

// The commands go through the relay, so both machines' races change alike and stay in step.
TEST_F(DevtoolsRelay, TheMenusCommandsChangeTheRaceOnBothMachines) {
    ASSERT_TRUE(StartBothRaces());
    // The test of bob->game has to come first, because BothPast dereferences it. BothPast compares
    // with greater than, so this wait ends once both verified ticks are at least 301.
    RaceUntil([this] { return bob->game && BothPast(5 * 60); }, "the race proper", 15);
    const Ref<DebugMenu> menu = Object::Create("Menu")->Add<DebugMenu>();
    Step();
    // The checks below expect the shield on FIRST alone, which only holds while FIRST is this
    // machine's main player.
    ASSERT_EQ(PlayersRefContainer::MainPlayerRef(), FIRST);

    menu->StopBots();
    menu->AddBotShield();
    menu->SetPulseToZero();
    // Read after the three calls, so that it bounds the wait from below. With a predicted tick of
    // 310, the wait ends when both machines have verified tick 371 or later.
    const int sent = Ann().Predicted().Number();
    RaceUntil([&] { return BothPast(sent + 60); }, "the commands on both machines");
    for (const sim::SimGame* game : Both()) {
        // The stun is expected on both racers, the shield on the main player only.
        EXPECT_TRUE(RacerIn(*game, FIRST).IsStunned);
        EXPECT_TRUE(RacerIn(*game, SECOND).IsStunned);
        EXPECT_TRUE(RacerIn(*game, FIRST).HealthAttribute.HasShield());
        EXPECT_FALSE(RacerIn(*game, SECOND).HealthAttribute.HasShield());
        // The race has run on since the command, so the value is held below 1 and not compared
        // with exactly zero.
        EXPECT_LT(RacerIn(*game, FIRST).Pulses.CurrentValue, 1);
    }
    EXPECT_TRUE(SameVerifiedFrame());
}

/// The screen without its layout, but with the two controls that it shows and hides.
class AutoConnect : public DevtoolsRelay {
protected:
    // Runs before a case makes its screen, so the screen already finds the settings that lead to
    // the fixture's name server through the host "ann".
    AutoConnect() {
        gameManager->SetMultiplayer(false);
        RelaySettings::UseNetwork(&network.Host("ann"), relay.NameServerAddress());
    }

    // The fields are filled inside the builder, so they are set by the time Create returns.
    // MapDropdown stays unset unless withMapList asks for it.
    Ref<UIAutoConnect> MakeScreen(std::uint8_t maxPlayers, bool waitForAll, bool withMapList = false) {
        const Ref<Object> object = Object::Create("AutoConnect", [=](Object& root) {
            const auto screen = root.Add<UIAutoConnect>();
            if (withMapList) screen->MapDropdown = kit::Dropdown(root).Hidden();
            screen->MaxPlayers = maxPlayers;
            screen->WaitForAll = waitForAll;
            screen->RuntimeConfigContainer = *ServiceLocator::Get<sim::RuntimeConfig>();
            screen->SkipWaitingButton = ui::Add<ui::Button>(root, "Skip");
            // Starts hidden, so a case that later finds the button active knows that the screen
            // has shown it.
            screen->SkipWaitingButton->GetObject().SetActive(false);
            screen->Canvas = root.AddChild("Canvas");
        });
        return object->Get<UIAutoConnect>();
    }

    // Dereferences the current room, so call it only after the screen has reached a state in which
    // it is in one.
    static const relay::RoomState& RoomOf(const UIAutoConnect& screen) { return *screen.Client()->CurrentRoom(); }

    /// Another player at the region's master server, in no room yet.
    relay::test::ClientProbe& Connect(const std::string& name) {
        // The probe is held by pointer, so the reference given back stays valid when later calls
        // make the list grow.
        members.push_back(std::make_unique<relay::test::ClientProbe>(network.Host(name), name + "-id"));
        relay::RelayClient& client = members.back()->client;
        relay::ClientSettings settings = RelaySettings::Project();
        // A fixed region brings the probe to the place where the screen's room can be found or
        // where the screen can find the probe's room.
        settings.fixedRegion = "eu";
        client.ConnectUsingSettings(settings);
        RaceUntil([&client] { return client.State() == relay::ClientState::ConnectedToMaster; }, "the master");
        return *members.back();
    }
};

TEST_F(AutoConnect, TheMasterWaitsForAFullRoomUnlessToldAndThenBothRaceTheRoomsMap) {
    // Two places and waitForAll: the screen alone fills one of them, so it has to wait until a
    // second member joins.
    const Ref<UIAutoConnect> screen = MakeScreen(2, true);
    RaceUntil([&] { return screen->CurrentState() == UIAutoConnect::State::WaitingForPlayers; }, "a room");
    EXPECT_EQ(screen->SelectedMapGuid(), TEST_TRACK.Map().Id);
    EXPECT_EQ(log.Count("Creating new room for '2' max players"), 1);
    EXPECT_EQ(RoomOf(*screen).maxPlayers, 2);
    // Gives the property update time to reach the room. After it the map must be there but START
    // must not, since one member of two is present.
    Race(0.2);
    EXPECT_EQ(RoomOf(*screen).properties.count(UIAutoConnect::START), 0u);
    EXPECT_EQ(RoomOf(*screen).properties.at(UIAutoConnect::MAP_GUID), relay::PropertyValue{TEST_TRACK.Map().Id});
    EXPECT_TRUE(screen->SkipWaitingButton->GetObject().IsActiveSelf());

    relay::test::ClientProbe& tester = Connect("bob");
    tester.client.OpJoinRandomRoom();
    StartBob(tester);
    RaceUntil([&] { return tester.client.InRoom(); }, "bob in the room");
    // Bob's joining fills the room, 2 of 2, and that alone must move the screen on, with no click
    // on the skip button.
    RaceUntil([&] { return screen->CurrentState() == UIAutoConnect::State::Starting; }, "the start");
    EXPECT_FALSE(screen->Canvas->IsActiveSelf());
    ASSERT_TRUE(bob->source->Start(ServiceLocator::Get<sim::RuntimeConfig>()->ToByteArray()));
    // Both games must exist before BothPast looks into them, hence the order of the conditions.
    RaceUntil([this] { return SimRunner::Default() && bob->game && BothPast(120); }, "both races");
    EXPECT_EQ(Ann().Verified().Config().Map, TEST_TRACK.Map());
    EXPECT_EQ(bob->game->Verified().Config().Map, TEST_TRACK.Map());
    // Each machine drives its own player: the two lists of local players must differ although the
    // verified frames are the same.
    EXPECT_NE(Ann().LocalPlayers(), bob->game->LocalPlayers());
    EXPECT_THAT(Ann().LocalPlayers(), testing::ElementsAre(PlayersRefContainer::MainPlayerRef()));
    EXPECT_TRUE(SameVerifiedFrame());
}

TEST_F(AutoConnect, WithoutAMapInItsTemplateTheMasterPicksOneFromTheListForTheRoom) {
    const Ref<UIAutoConnect> screen = MakeScreen(2, true, true);
    // Cleared before time runs, so the screen reaches the room without a map and has to offer its
    // list.
    screen->RuntimeConfigContainer->Map = {};
    RaceUntil([&] { return screen->CurrentState() == UIAutoConnect::State::WaitingForPlayers; }, "a room");
    Race(0.2);
    EXPECT_TRUE(screen->MapDropdown->GetObject().IsActiveSelf());
    EXPECT_EQ(RoomOf(*screen).properties.count(UIAutoConnect::MAP_GUID), 0u);
    // A pick of the entry that the list already shows changes nothing, so the pick is of another one.
    const std::vector<std::string>& options = screen->MapDropdown->Options();
    // If the list shows entry 0, this ends at 1; if it shows any other, it stays at 0. With a
    // single entry it ends at 1, equal to the size, and the assertion stops the case.
    int index = 0;
    while (index < std::ssize(options) && index == screen->MapDropdown->Value()) ++index;
    ASSERT_LT(index, std::ssize(options));
    // Relies on each option's text being the id of a shipped track, as the result is dereferenced
    // at once.
    const ShippedTrack picked = *std::ranges::find(SHIPPED_TRACKS, options[index], &ShippedTrack::id);

    screen->MapDropdown->SetValue(index);
    // The selection changes at once, while the room's property needs the short run below before it
    // can be seen.
    EXPECT_EQ(screen->SelectedMapGuid(), picked.Map().Id);
    EXPECT_EQ(log.Count(Format("Selected map '{0}' with guid '{1}'", picked.id, picked.Map().Id)), 1);
    Race(0.2);
    EXPECT_EQ(RoomOf(*screen).properties.at(UIAutoConnect::MAP_GUID), relay::PropertyValue{picked.Map().Id});
}

TEST_F(AutoConnect, TheSkipButtonStartsARoomThatIsNotFullButOnlyWhileWaiting) {
    // One member in a room for four can't fill it, so the start seen below can only come from the
    // button.
    const Ref<UIAutoConnect> screen = MakeScreen(4, true);
    // Clicked before there is a room: it must have no effect, which the missing log line and the
    // wait for players confirm.
    screen->OnUISkipWaitingButtonClicked();
    RaceUntil([&] { return screen->CurrentState() == UIAutoConnect::State::WaitingForPlayers; }, "a room");
    EXPECT_EQ(log.Count("Set START on the room"), 0);
    Race(0.2);
    ASSERT_TRUE(screen->SkipWaitingButton->GetObject().IsActiveSelf());

    screen->OnUISkipWaitingButtonClicked();
    EXPECT_FALSE(screen->SkipWaitingButton->GetObject().IsActiveSelf());
    RaceUntil([&] { return screen->CurrentState() == UIAutoConnect::State::Starting; }, "the start");
    EXPECT_EQ(RoomOf(*screen).properties.at(UIAutoConnect::START), relay::PropertyValue{true});
}

TEST_F(AutoConnect, AMemberWhoIsNotTheMasterStartsOnTheRoomsWord) {
    // Hides the fixture's member of the same name; within this case bob is just a relay client
    // without a race.
    relay::test::ClientProbe& bob = Connect("bob");
    bob.client.OpCreateRoom({.roomName = "open", .options = {.maxPlayers = 2}});
    RaceUntil([&] { return bob.client.InRoom(); }, "bob's room");
    // Made after bob's room exists, so the screen joins that room as its second member and is not
    // its master.
    const Ref<UIAutoConnect> screen = MakeScreen(2, true);
    RaceUntil([&] { return screen->CurrentState() == UIAutoConnect::State::WaitingForPlayers; }, "the room");
    EXPECT_EQ(RoomOf(*screen).name, "open");
    Race(0.5);
    // The room is full by now, yet a plain member neither shows the skip button nor writes a map
    // to the room.
    EXPECT_FALSE(screen->SkipWaitingButton->GetObject().IsActiveSelf());
    EXPECT_EQ(RoomOf(*screen).properties.count(UIAutoConnect::MAP_GUID), 0u);

    // Both properties go out in one call, so the map is known when START arrives. It is another
    // map than the one in the screen's own config, which shows that the room's choice wins.
    bob.client.OpSetRoomProperties({{UIAutoConnect::START, true}, {UIAutoConnect::MAP_GUID, CITY_TRACK.Map().Id}});
    RaceUntil([&] { return screen->CurrentState() == UIAutoConnect::State::Starting; }, "the start");
    EXPECT_EQ(log.Count(Format("### Starting game using map '{0}'", CITY_TRACK.Map().Id)), 1);
}

TEST_F(AutoConnect, ALostConnectionIsAnErrorForGood) {
    const Ref<UIAutoConnect> screen = MakeScreen(2, true);
    RaceUntil([&] { return screen->CurrentState() == UIAutoConnect::State::WaitingForPlayers; }, "a room");
    screen->Client()->Disconnect();
    Race(0.2);
    // Still in Error after the extra time, and logged once: the screen has not tried again or
    // changed state twice.
    EXPECT_EQ(screen->CurrentState(), UIAutoConnect::State::Error);
    EXPECT_EQ(log.Count("Setting UIJoinRandom state to Error"), 1);
}

TEST_F(AutoConnect, TheConsoleMirrorsTheLogAndKeepsTheNewestLinesThatFit) {
    // Uses the full scene because MakeScreen gives the screen no console text.
    const Ref<Object> object = Object::Create("AutoConnect", BuildAutoConnectScene);
    const Ref<UIAutoConnect> screen = object->GetInChildren<UIAutoConnect>();
    Step();
    Log::Warning("first words");
    // Read without a step in between, so a logged line has to be in the text as soon as it is
    // written.
    EXPECT_NE(screen->ConsoleText->Text().find("<color=yellow>[Warning]</color> first words\n"), std::string::npos);
    for (int line = 0; line < 400; ++line) Log::Info("line {0}", line);
    Step();
    const std::string& text = screen->ConsoleText->Text();
    EXPECT_EQ(text.find("first words"), std::string::npos);
    EXPECT_NE(text.find("<color=white>[Info]</color> line 399\n"), std::string::npos);
    EXPECT_EQ(text.find("line 0\n"), std::string::npos);
}

}  // namespace
}  // namespace tandor::test
