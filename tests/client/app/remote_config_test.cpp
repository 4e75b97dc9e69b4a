/*
 * Serves remote configuration replies and checks which entry ends up as each typed config. Receive
 * builds a new service for every reply, so no test round sees the entries of the one before; the
 * typed configs are then read through RemoteConfigs. Whether a single entry applies is also tested
 * directly, without the server.
 */
#include "client/app/remote_config/remote_configs.h"
#include "client/backend/transport/remote_config_rest_api.h"
#include "tests/support/client_test.h"

namespace tandor::test {
namespace {

class RemoteConfig : public BackendTest {
protected:
    void Receive(ScriptedReply reply) {
        server.On("/game-client-config/v1/client-configs", std::move(reply));
        // The old service has to go before the new one is registered in its place. The fetch
        // happens in InitializeAsync, which is awaited so that the configs can be read right away.
        ServiceLocator::Unregister<RemoteConfigService>();
        const auto service = std::make_shared<RemoteConfigService>(std::make_unique<RemoteConfigRestAPI>(*environment));
        Await(ServiceLocator::Register(service)->InitializeAsync());
    }

    void ReceiveEntries(const std::string& entries) {
        // The error code is not zero on purpose: the entries count even so.
        Receive({R"({"errorCode":5,"data":{"configs":[)" + entries + "]}}"});
    }

    static std::string Timers(int timeout, const std::string& members = R"("Enabled":true)") {
        // The member is written in small letters while the field is FindingOpponentsTimeout, so
        // names are matched regardless of case.
        return Format(R"({"Key":"game_timers_config","Data":{"findingopponentstimeout":{0}},{1}})", timeout, members);
    }
};

// The clock stands at 2027-01-15T08:00:00Z, and the app's version is 0.2.88.
TEST_F(RemoteConfig, AnEntryAppliesFromItsLowerBoundsUpToItsUpperOnes) {
    const std::pair<const char*, bool> cases[] = {
        {R"({})", true},
        {R"({"Enabled":false})", false},
        {R"({"MinVersion":"0.2.88","MaxVersion":""})", true},
        {R"({"MinVersion":"0.2.88.0"})", false},
        {R"({"MaxVersion":"0.2.88"})", false},
        {R"({"MaxVersion":"0.10"})", true},
        {R"({"MaxVersion":"soon"})", false},
        {R"({"From":"2027-01-15T08:00:00Z","To":"0001-01-01T00:00:00"})", true},
        {R"({"From":"2027-01-15T08:00:01Z"})", false},
        {R"({"To":"2027-01-15T08:00:00Z"})", false},
    };
    for (const auto& [entry, valid] : cases) {
        EXPECT_EQ(RemoteConfigService::IsValidConfig(ReadJson<ConfigEntry>(entry)), valid) << entry;
    }
}

TEST_F(RemoteConfig, TheBestEntryOfAKeyThatCanBeReadWins) {
    const std::string unreadable = R"({"Key":"game_timers_config","Data":{"FindingOpponentsTimeout":[]}})";
    // The losers, in order: a lower MinVersion loses despite its later date; with equal versions
    // the earlier From loses; a disabled entry loses despite the highest version; an unknown key
    // is ignored.
    const std::vector<std::string> losers = {Timers(1, R"("MinVersion":"0.2.0","From":"2026-01-01")"),
                                             Timers(1, R"("MinVersion":"0.2.80","From":"2024-01-01")"),
                                             Timers(1, R"("MinVersion":"0.2.88","Enabled":false)"),
                                             R"({"Key":"unknown","Data":{}})"};
    for (const std::string& loser : losers) {
        // The loser comes first, so the winner cannot owe its place to the order.
        ReceiveEntries(loser + "," + Timers(45, R"("MinVersion":"0.2.80","From":"2024-02-01")"));
        EXPECT_EQ(RemoteConfigs::Get<GameTimersConfig>().FindingOpponentsTimeout, 45) << loser;
    }

    // The first entry has a list where a number belongs and is skipped. The other two are equal in
    // rank, so the earlier one, with 45, wins.
    ReceiveEntries(unreadable + "," + Timers(45) + "," + Timers(1) + R"(,{"Key":"first_time_offer_config","Data":{}})");
    EXPECT_EQ(RemoteConfigs::Get<GameTimersConfig>().FindingOpponentsTimeout, 45);
    // The data does not name this member, so it keeps its default of 25.
    EXPECT_EQ(RemoteConfigs::Get<GameTimersConfig>().TimeToDisconnectFromJoinedRoom, 25);
    EXPECT_TRUE(RemoteConfigs::IsEnabled<FirstTimeOfferConfig>());
    EXPECT_FALSE(RemoteConfigs::TryGet<ShopConfig>());
}

TEST_F(RemoteConfig, AFailedFetchLeavesTheDefaults) {
    // A server error, an empty body, null data and data without a list of entries all end alike:
    // the config counts as not enabled, yet Get still returns an object with default values.
    for (const ScriptedReply& reply : {ScriptedReply{.status = 500}, {""}, {R"({"data":null})"}, {R"({"data":{}})"}}) {
        Receive(reply);
        EXPECT_FALSE(RemoteConfigs::IsEnabled<GeneralSettings>());
        EXPECT_FALSE(RemoteConfigs::Get<GeneralSettings>().DrivonsEnabled);
        EXPECT_FALSE(RemoteConfigs::Get<ArenaUIConfigs>().GetArenaUIData("arena_01"));
    }
}

}  // namespace
}  // namespace tandor::test
