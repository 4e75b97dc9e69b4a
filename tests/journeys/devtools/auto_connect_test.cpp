#include "client/app/service_locator.h"
#include "client/content/balancing/shipped_tracks.h"
#include "client/devtools/auto_connect/ui_auto_connect.h"
#include "client/devtools/debug_menu/debug_menu.h"
#include "client/race/relay/relay_settings.h"
#include "client/race/running/sim_runner.h"
#include "client/screens/tandor_screen_manager.h"
#include "platform/base/time.h"
#include "platform/engine/objects/scenes.h"
#include "simulation/model/sim_game.h"
#include "tests/support/journey.h"
#include "tests/support/relay_machine.h"

namespace tandor::test {
namespace {

/// A second tester's machine on the sandbox's relay: it joins an open room, waits for the room's word and races the
/// shipped simulation, serviced once a frame of the client's own.
class TesterMachine : public Component, public RelayMachine {
public:
    /// The session of the tester's own account, which the relay checks.
    std::string credential;
    relay::RelayClient& Client() { return *client; }

protected:
    void OnStart() override {
        playerId = "tester-2";
        client->UserId = playerId;
        client->AuthToken = credential;
        relay::ClientSettings settings = RelaySettings::Project();
        settings.fixedRegion = "eu";
        client->ConnectUsingSettings(settings);
    }

    void OnUpdate() override {
        client->Service();
        if (client->State() == relay::ClientState::ConnectedToMaster && !_joining) {
            _joining = client->OpJoinRandomRoom();
        }
        const relay::RoomState* room = client->CurrentRoom();
        if (room && room->properties.contains(UIAutoConnect::START) && !TicksStarted()) {
            StartTicks();
        }
        if (game) game->Update(Time::RealDelta());
    }

private:
    bool _joining = false;
};

/// The auto-connect screen, started as `--scene AutoConnect` starts it, against the sandbox's relay on UDP.
class AutoConnectJourney : public Journey {
protected:
    AutoConnectJourney() { driver.realTime = true; }

    /// The tester has signed in before, so the relay knows who it is from the session that the client keeps.
    Ref<UIAutoConnect> OpenScreen() {
        SignIn();
        // Started by name, the scene takes the place of the menu, whose screens are not there.
        TandorScreenManager::CloseAll();
        Task<> load = Scenes::Load("AutoConnect", BuildAutoConnectScene);
        driver.WaitUntil([&] { return load.IsDone(); }, "the scene");
        return Scenes::Find<UIAutoConnect>();
    }
};

TEST_F(AutoConnectJourney, TwoTestersMeetInARoomAndRaceOnItsMap) {
    const Ref<UIAutoConnect> screen = OpenScreen();
    ASSERT_TRUE(screen);
    driver.WaitUntil([&] { return screen->CurrentState() == UIAutoConnect::State::WaitingForPlayers; },
                     "a room of its own", 20);
    driver.WaitUntil([&] { return driver.CanTap("SkipWaiting"); }, "the skip button", 5);
    Shot("UIAutoConnect");

    const Ref<Object> other = Object::Create("TesterMachine");
    other->MakePersistent();
    const Ref<TesterMachine> tester = other->Add<TesterMachine>();
    tester->credential = sandbox.AddPlayer("Tess").cookie;
    driver.WaitUntil([&] { return static_cast<bool>(SimRunner::Default()) && tester->game; }, "both races", 30);
    EXPECT_EQ(screen->CurrentState(), UIAutoConnect::State::Starting);
    EXPECT_FALSE(screen->Canvas->IsActiveSelf());

    const sim::SimGame& ours = *SimRunner::DefaultGame();
    driver.WaitUntil([&] { return ours.Verified().Number() > 120 && tester->game->Verified().Number() > 120; },
                     "two seconds of race", 30);
    const sim::AssetId map =
        std::get<std::int64_t>(tester->Client().CurrentRoom()->properties.at(UIAutoConnect::MAP_GUID));
    EXPECT_EQ(ours.Verified().Config().Map.Id, map);
    EXPECT_EQ(tester->game->Verified().Config().Map.Id, map);
    EXPECT_NE(ours.LocalPlayers(), tester->game->LocalPlayers());
    EXPECT_EQ(sandbox.CountRequests("joinRaceEndPoint"), 0);
    const auto track = std::ranges::find(SHIPPED_TRACKS, map, [](const ShippedTrack& each) { return each.Map().Id; });
    ASSERT_NE(track, SHIPPED_TRACKS.end());
    EXPECT_TRUE(Scenes::IsLoaded(track->scene));
    EXPECT_TRUE(Scenes::Find<DebugMenu>()) << "the race scene has the developers' tools";
    Shot("UIAutoConnect-race");
}

}  // namespace
}  // namespace tandor::test
