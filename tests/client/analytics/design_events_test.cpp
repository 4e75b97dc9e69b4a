/*
 * Compares analytics events with the ids and JSON keys expected of them, then checks session ids
 * and the words used for devices. The main test lists events in a table, takes the keys of the
 * plainest one as the common set, and holds each row to that set plus its own keys, so a missing
 * or an extra key fails. The device test first tries the lookup functions on fixed values and then
 * reads what a real event carries on the machine that runs it.
 */
#include "client/analytics/events/design_events.h"

#include <gtest/gtest.h>

#include "client/analytics/events/device_information.h"
#include "tests/support/client_test.h"

namespace tandor::test {
namespace {

/// An event as the analytics service reads it: its id, and the keys it adds to those that every event carries.
struct Expected {
    // Held by value under one type, so that a single table can mix all the kinds of event.
    GameEvent event;
    std::string eventId;
    // An event may have none; then its JSON must have exactly the common keys.
    std::vector<JsonMember> ownKeys;
};

class DesignEvents : public ClientTest {};

TEST_F(DesignEvents, CarryTheIdsAndKeysThatTheServiceIsToldOf) {
    // Two rows use this identity in full; the race start row gives only a race id, so its event id
    // begins with a bare colon and its tournament id is an empty string.
    const RaceIdentity race{.arenaId = "arena_01", .tournamentId = "t-7", .raceId = "r-9"};
    // The race row expects 3 for the pulses, the number of entries here, and not a sum of the
    // numbers inside them.
    const RaceStatistics statistics{.RaceTime = 95.5,
                                    .TotalReceivedDamage = 30,
                                    .TotalHealedHp = 12.5f,
                                    .CollectedPulses = {{1, 5}, {2, 5}, {3, 5}}};
    // A failed purchase ends its event id in "False" and gives the reason under "error". A restore
    // that succeeds still carries "error", with an empty text.
    const Purchase refused{.Sku = "pods_10", .IsSuccessful = false, .FailureReason = "UserCancelled"};

    // The JSON type of a value counts as well as its text: the player's rank is the string "2",
    // while a lap is a number. A missing bot is sent as a null under "bot_id", not left out. Login
    // puts its outcome in a "success" key, whereas payment puts it in the id.
    const std::vector<Expected> table = {
        {FirstScreenShownEvent(), "first_screen_shown", {}},
        {ScreenOpenedEvent("ChooseGameScreen"), "screen:ChooseGameScreen:opened", {}},
        {FailedToShowScreenEvent("ShopScreen", "no template"),
         "screen:ShopScreen:failed_to_open",
         {{"error", "no template"}}},
        {ButtonClickedEvent("ShopScreen", "Close"), "screen:ShopScreen:click:Close", {}},
        {ShopOpenEvent(ShopTabs::Shop), "shop:opened:Shop", {}},
        {ShopOpenEvent(ShopTabs::VexelPods), "shop:opened:VexelPods", {}},
        {ShopOpenFailedEvent(), "shop:failed_to_open", {}},
        {BundleOddsOpenedEvent(), "shop:opened:BundleOdds", {}},
        {PaymentStartedEvent("pods_10"), "payment:started:pods_10", {}},
        {PaymentFinishedEvent(refused), "payment:finished:pods_10:False", {{"error", "UserCancelled"}}},
        {RestorePurchaseStartedEvent("pods_10"), "payment:restore:started:pods_10", {}},
        {RestorePurchaseFinishedEvent("pods_10", true, ""), "payment:restore:finished:pods_10:True", {{"error", ""}}},
        {NativeStoreInitializationFailedEvent("no store"), "iap-store:initialization:failed", {{"error", "no store"}}},
        {LoginStartedEvent("Fractal"), "login:started:Fractal", {}},
        {LoginFinishedEvent("Fractal", false), "login:finished:Fractal", {{"success", false}}},
        {LogOutEvent(), "logout", {}},
        {ArenaPurchaseStartedEvent("arena_01"), "arena_01:purchase:started", {}},
        {ArenaPurchaseConfirmedEvent("arena_01"), "arena_01:purchase:confirmed", {}},
        {ArenaPurchaseDoneEvent("arena_01"), "arena_01:purchase:done", {}},
        {ArenaPurchaseFailedEvent("arena_01"), "arena_01:purchase:failed", {}},
        {MatchmakingStartedEvent("arena_01", "P.I.M"), "arena_01:matchmaking:started", {{"bot_id", "P.I.M"}}},
        {MatchmakingStartedEvent("arena_01", std::nullopt), "arena_01:matchmaking:started", {{"bot_id", Json()}}},
        {MatchmakingFinishedEvent("arena_01", "P.I.M", 2.5, true),
         "arena_01:matchmaking:done",
         {{"bot_id", "P.I.M"}, {"value", 2.5}, {"pairing_succeeded", true}}},
        {MatchmakingCanceledEvent("arena_01", "P.I.M", 4.25),
         "arena_01:matchmaking:canceled",
         {{"bot_id", "P.I.M"}, {"value", 4.25}}},
        {MatchmakingErrorEvent("arena_01", "P.I.M", 0.5, "queue closed"),
         "arena_01:matchmaking:error",
         {{"bot_id", "P.I.M"}, {"error_message", "queue closed"}, {"value", 0.5}}},
        {ConnectionFlowEvent("race-load", "arena_01", "load-completed"), "arena_01:race-load:load-completed", {}},
        {RaceStartedEvent({.raceId = "1700000000"}, "alpha"),
         ":race:started",
         {{"deck_id", "alpha"}, {"tournament_id", ""}, {"race_id", "1700000000"}}},
        {RaceFinishedEvent(race, 2, statistics),
         "arena_01:race:finished",
         {{"player_rank", "2"},
          {"tournament_id", "t-7"},
          {"race_id", "r-9"},
          {"total_healed_hp", 12.5},
          {"pulses_collected_count", 3},
          {"total_damage_received", 30.0},
          {"value", 95.5}}},
        {RaceAveragePingEvent(race, "eu", 80),
         "arena_01:race:finished:eu:average_ping",
         {{"tournament_id", "t-7"}, {"race_id", "r-9"}, {"value", 80}}},
        {RacePingPercentileEvent(race, "eu", 90, 120),
         "arena_01:race:finished:eu:ping_percentile_90",
         {{"tournament_id", "t-7"}, {"race_id", "r-9"}, {"value", 120.0}}},
        {RaceLapFinishedEvent(race, 2, 31.25),
         "arena_01:race:lap_finished",
         {{"value", 31.25}, {"lap", 2}, {"tournament_id", "t-7"}, {"race_id", "r-9"}}},
        {CardUsedEvent("arena_01", "nitro", 3), "arena_01:race:card_used:nitro", {{"lap", 3}}},
    };

    // The keys of one event, the id aside, that every event carries.
    const Json common = FirstScreenShownEvent().ToJson();
    for (const Expected& row : table) {
        SCOPED_TRACE(row.eventId);
        // Whether ToJson returns a value or a reference, this stays valid for the loop body, since
        // the event lives in the table.
        const Json& sent = row.event.ToJson();
        EXPECT_EQ(sent["event_id"], Json(row.eventId));
        EXPECT_EQ(sent["category"], Json("design"));
        EXPECT_EQ(row.event.Category(), "design");
        EXPECT_EQ(row.event.EventId(), row.eventId);
        for (const auto& [key, value] : row.ownKeys) EXPECT_EQ(sent[key], value) << key;

        // Counts how many of the common keys this event has; their values are not compared, since
        // the id and the session id differ between events.
        std::size_t commonKeys = 0;
        for (const auto& [key, value] : common.Members()) commonKeys += sent.Contains(key) ? 1 : 0;
        EXPECT_EQ(commonKeys, common.Members().size());
        // With all common keys found above, this total leaves no room for others: a used card has
        // one key of its own, so it must have exactly one member more than the common set. An own
        // key that repeated a common one would make the total too small.
        EXPECT_EQ(sent.Members().size(), common.Members().size() + row.ownKeys.size());
    }
}

TEST_F(DesignEvents, EachHasASessionIdOfItsOwn) {
    // The id is copied out as a string because the event is a temporary, gone at the end of the
    // statement.
    const std::string first = LogOutEvent().ToJson()["session_id"].As<std::string>();
    const std::string second = LogOutEvent().ToJson()["session_id"].As<std::string>();
    EXPECT_NE(first, second);
    EXPECT_EQ(first.size(), 36u);
}

TEST(DeviceInformation, NamesTheDeviceInTheServicesWords) {
    using Information = GameAnalyticsDeviceInformation;
    // The names are the service's and do not follow the enumerators: MacOS is "mac_osx" and
    // Browser is "webgl".
    const std::pair<DevicePlatform, std::string_view> platforms[] = {
        {DevicePlatform::MacOS, "mac_osx"},   {DevicePlatform::Windows, "windows"}, {DevicePlatform::IOS, "ios"},
        {DevicePlatform::Android, "android"}, {DevicePlatform::Browser, "webgl"},   {DevicePlatform::Linux, "linux"},
    };
    for (const auto& [platform, name] : platforms) EXPECT_EQ(Information::BuildPlatform(platform), name);
    const std::pair<DeviceKind, std::string_view> kinds[] = {
        {DeviceKind::Handheld, "handheld"},
        {DeviceKind::Console, "console"},
        {DeviceKind::Desktop, "desktop"},
        {DeviceKind::Unknown, "unknown"},
    };
    for (const auto& [kind, name] : kinds) EXPECT_EQ(Information::DeviceModel(kind), name);
    // Likewise a carrier network is "wwan", and no connection at all still has a word, "offline".
    const std::pair<NetworkReachability, std::string_view> networks[] = {
        {NetworkReachability::CarrierNetwork, "wwan"},
        {NetworkReachability::LocalNetwork, "lan"},
        {NetworkReachability::NotReachable, "offline"},
    };
    for (const auto& [network, name] : networks) EXPECT_EQ(Information::ConnectionType(network), name);

    // Every event carries this device's own.
    const Json sent = LogOutEvent().ToJson();
    // These fixed words hold only when the test runs on a Linux desktop build.
    EXPECT_EQ(sent["platform"], Json("linux"));
    EXPECT_EQ(sent["os_version"], Json("linux 0.0.0"));
    EXPECT_EQ(sent["device"], Json("desktop"));
    // The connection is looked up, not written out, because it depends on the network of the
    // machine running the test.
    EXPECT_EQ(sent["connection_type"], Json(Information::ConnectionType(Device::Reachability())));
}

}  // namespace
}  // namespace tandor::test
