#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "client/accounts/players/players_data_manager.h"
#include "client/app/account/custodial_wallet_services_manager.h"
#include "client/app/service_locator.h"
#include "client/backend/be_services_manager.h"
#include "client/backend/connectivity/internet_checker.h"
#include "client/backend/rest_api_services_manager.h"
#include "client/content/balancing/shipped_tracks.h"
#include "client/race/game_manager.h"
#include "client/race/matchmaking/matchmaking_service.h"
#include "client/race/participants/runtime_player_helper.h"
#include "client/race/running/sim_runner.h"
#include "client/race/start_simulation_service.h"
#include "platform/engine/http/http.h"
#include "platform/relay/relay_tick_source.h"
#include "simulation/model/sim_game.h"
#include "simulation/rules/system_setup.h"
#include "tests/client/race/relay/relay_fixture.h"

namespace tandor::test {

/// A plain relay client that races the shipped simulation, as another player's machine would.
struct OtherRacer {
    relay::test::ClientProbe& probe;
    std::shared_ptr<relay::RelayTickSource> source = std::make_shared<relay::RelayTickSource>(probe.client);
    std::shared_ptr<sim::SimGame> game;
};

/// The client's relay services and race, signed in as Ann, against a relay server on the engine's clock, beside Bob.
class RelayRaceFixture : public RelayFixture {
protected:
    RelayRaceFixture() {
        CustodialWalletServicesManager::CustodialWallet()->SetPlayfabID("ann-id");
        // A test track has no intro, which would wait for the views: the countdown comes at once.
        ServiceLocator::Get<sim::RuntimeConfig>()->Map = TEST_TRACK.Map();
        gameManager->SetMultiplayer(true);
        ServiceLocator::Register<MatchmakingService>(Object::Create("Matchmaking")->Add<MatchmakingService>());
        ServiceLocator::Register<PlayersDataManager>(players);
        players->SetPlayerMasks({});
        players->SetPlayerBots({}, 2);

        Object& backendObject = *Object::Create("Backend");
        backendObject.Add<BEServicesManager>()->restApiServicesManager = backendObject.Add<RestApiServicesManager>();
        ServiceLocator::Register<BEServicesManager>(backendObject.Get<BEServicesManager>());
        ServiceLocator::Register(std::make_shared<InternetChecker>(environment));
        server.On("/race/v1/get-race", {.body = R"({"errorCode":0,"data":{"status":"in_progress"}})"});
        SimRunner::OpenScene(*room);
        Step();
    }

    void Frame() {
        Http::WaitForReplies(0.001);
        RelayFixture::Frame();
        if (bob && bob->game) bob->game->Update(1.0 / FRAMES_PER_SECOND);
    }
    void Race(double seconds) {
        for (double left = seconds; left > 1e-9; left -= 1.0 / FRAMES_PER_SECOND) Frame();
    }
    void RaceUntil(const std::function<bool()>& condition, const std::string& what, double seconds = 30) {
        for (double left = seconds; !condition(); left -= 1.0 / FRAMES_PER_SECOND) {
            if (left < 0)
                throw std::runtime_error(Format("Gave up after {0} s of racing waiting for {1}", seconds, what));
            Frame();
        }
    }

    /// Bob's race starts once the room's game is joined with any record, since the first one counts.
    void StartBob(relay::test::ClientProbe& probe) {
        bob.emplace(OtherRacer{probe});
        bob->source->GameStarted = [this](sim::ByteSpan config, sim::PlayerSlot slot) {
            sim::RaceSetup setup{.Config = sim::RuntimeConfig::FromByteArray(config),
                                 .Assets = balancing->Assets(),
                                 .Systems = sim::SystemSetup::CreateSystems(),
                                 .AllowDebugCommands = true};
            bob->game = std::make_shared<sim::SimGame>(
                std::move(setup), bob->source, nullptr,
                sim::SessionOptions{.mode = sim::SessionMode::Multiplayer, .localPlayers = {slot}});
            bob->game->SendPlayerData(slot, RuntimePlayerHelper::GetLocalRuntimePlayerData(
                                                "bob-id", *players->GetBotData("ann-id"), slot, std::vector<int>{0}));
        };
    }
    void StartBob() { StartBob(AddMember("bob")); }

    /// Matches Ann with Bob and starts both their races; false when Bob's start could not be sent.
    bool StartBothRaces() {
        JoinMatch();
        StartBob();
        starter->StartGame(false);
        RaceUntil([] { return static_cast<bool>(SimRunner::Default()); }, "the race");
        return bob->source->Start(ServiceLocator::Get<sim::RuntimeConfig>()->ToByteArray());
    }

    static sim::SimGame& Ann() { return *SimRunner::DefaultGame(); }

    /// Both machines hold the same verified frame at the latest tick whose checksum both have reported.
    bool SameVerifiedFrame() const {
        const int tick = std::min(Ann().Verified().Number(), bob->game->Verified().Number()) /
                         sim::Session::CHECKSUM_INTERVAL * sim::Session::CHECKSUM_INTERVAL;
        const sim::ByteSpan ours = Ann().SnapshotAt(tick);
        return !ours.empty() && std::ranges::equal(ours, bob->game->SnapshotAt(tick));
    }

    Ref<GameManager> gameManager = ServiceLocator::Register(Object::Create("Game")->Add<GameManager>());
    Ref<PlayersDataManager> players = Object::Create("Players")->Add<PlayersDataManager>();
    Ref<StartSimulationService> starter = Object::Create("Starter")->Add<StartSimulationService>();
    std::optional<OtherRacer> bob;
};

}  // namespace tandor::test
