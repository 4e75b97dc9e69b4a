/*
 * Drives the analytics service against a scripted HTTP server and a clock that moves only when a
 * test steps it, then reads the batches back from the requests the server recorded. A test scripts
 * replies with Answer, starts the service with Begin, queues one-letter events and lets time go by
 * with Pass. End shuts the service down, and what was not delivered is then found in the events
 * storage, from which the next Begin takes it up. Further tests call the storage, the REST call,
 * the secret's encoding and the logger directly.
 */
#include "client/analytics/rest/game_analytics_service.h"

#include <gmock/gmock.h>

#include "client/analytics/race/race_statistics_provider.h"
#include "client/analytics/rest/game_analytics_events_storage.h"
#include "client/analytics/rest/game_analytics_logger.h"
#include "client/analytics/rest/game_analytics_utils.h"
#include "client/backend/connectivity/internet_checker.h"
#include "platform/engine/storage/preferences.h"
#include "tests/support/client_test.h"
#include "tests/support/patience.h"

namespace tandor::test {
namespace {

using testing::ElementsAre;

constexpr const char* INIT = "/v2/game/init";
constexpr const char* EVENTS = "/v2/game/events";
constexpr std::int64_t SERVER_TIME = 4'000'000'000;

/// Each event's id is one letter, so a batch reads as a word.
class AnalyticsQueue : public BackendTest {
protected:
    AnalyticsQueue() { server.On("/health", {"ok"}); }

    // The default reply sets the server's clock to SERVER_TIME, far from the test's own, so a
    // stamp shows which of the two was used. The ten seconds passed here count too: an event
    // queued right after Begin is stamped about SERVER_TIME + 10.
    void Begin(ScriptedReply init = {Format(R"({"enabled":true,"server_ts":{0}})", SERVER_TIME)}) {
        server.On(INIT, std::move(init));
        service = std::make_shared<GameAnalyticsService>(
            statistics, checker, GameAnalyticsAccount{server.Url(), "game", "secret"}, running.Token());
        Pass(10);
    }

    // Leaves the service null, so Queue may be called again only after another Begin.
    void End() {
        service->Dispose();
        running.Cancel();
        service = nullptr;
    }

    void Queue(std::string_view letters) {
        for (const char letter : letters) service->EnqueueEvent(DesignGameEvent({letter}));
    }

    // The statuses are used up in order, one for each batch that arrives.
    void Answer(std::initializer_list<int> statuses) {
        for (const int status : statuses) server.On(EVENTS, {.status = status});
    }

    /// Long frames, each of which waits for the network.
    void Pass(double seconds) {
        // Replies are awaited before the clock moves, so a slow real network does not use up
        // simulated seconds and shift the retries.
        for (; seconds > 0; seconds -= 0.25) {
            Http::WaitForReplies(Patience(5));
            clock.Advance(0.25);
            engine->Step();
        }
    }

    static std::string Word(const std::vector<Json>& events) {
        std::string word;
        for (const Json& event : events) word += event["event_id"].As<std::string>();
        return word;
    }

    std::vector<std::string> Batches() const {
        std::vector<std::string> words;
        for (const auto& request : server.Requests(EVENTS)) words.push_back(Word(Json::Parse(request.body).Items()));
        return words;
    }

    std::int64_t StampOfBatch(int index) const {
        return Json::Parse(server.Requests(EVENTS).at(index).body).Items().at(0)["client_ts"].As<std::int64_t>();
    }

    RaceStatisticsProvider statistics;
    InternetChecker checker{environment};
    CancellationSource running;
    std::shared_ptr<GameAnalyticsService> service;
};

TEST_F(AnalyticsQueue, OnlyWhatWasNotAnsweredIsSentAgain) {
    Begin();
    Queue("abcde");
    // Status by status: "abcde" gets 413 and is halved into "ab" and "cde"; "ab" gets 504 and is
    // kept; "cde" gets 413 and becomes "c" and "de"; "c" gets 413, "de" gets 500. The final 200 is
    // left for "ab", which goes out again together with "f".
    Answer({413, 504, 413, 413, 500, 200});
    Pass(60);
    Queue("f");
    Pass(130);

    // "c" is too large alone, and "de" was refused for good.
    EXPECT_THAT(Batches(), ElementsAre("abcde", "ab", "cde", "c", "de", "abf"));
    EXPECT_NEAR(StampOfBatch(0), SERVER_TIME + 10, 2);
    // Batch 5 starts with the same "a" as batch 0, so an event resent within one run carries a
    // later stamp than at its first sending.
    EXPECT_GT(StampOfBatch(5), StampOfBatch(0) + 45);
    EXPECT_EQ(log.Count("Can't send event: '"), 1);
}

TEST_F(AnalyticsQueue, TheBatchUnderWayAndAFailedResendAreKeptForTheNextRun) {
    Begin();
    Queue("ab");
    server.On(EVENTS, {.fault = ScriptedReply::Fault::Hold});
    // With the ten seconds of Begin this makes 59. StepUntil goes on from there until the batch
    // has reached the server, whose reply stays held until after End, so the service stops without
    // knowing the outcome.
    Pass(49);
    StepUntil([&] { return !Batches().empty(); }, "a batch");
    Queue("c");
    End();
    server.ReleaseHeldReplies();

    // The 504 answers "abc", which is the unanswered "ab" and the "c" still queued at the stop.
    // The 200 answers "abcd", after which the store must be empty.
    Answer({504, 200});
    Begin({R"({"enabled":false})"});
    Queue("d");
    Pass(70);
    End();

    Begin();
    EXPECT_THAT(Batches(), ElementsAre("ab", "abc", "abcd"));
    // Unlike a resend within one run, an event that went through the store keeps the stamp of its
    // first sending.
    EXPECT_EQ(StampOfBatch(2), StampOfBatch(0));
    EXPECT_TRUE(GameAnalyticsEventsStorage::Load().empty());
}

TEST_F(AnalyticsQueue, ABadInitReplyLeavesTheClockAlone) {
    // An error status, a body that is not JSON and an object without the expected members must
    // each leave events stamped with the device's own time.
    for (const ScriptedReply& reply :
         {ScriptedReply{R"({"error":"key"})", 401}, ScriptedReply{"<html>"}, ScriptedReply{"{}"}}) {
        Begin(reply);
        Queue("a");
        End();
        EXPECT_EQ(GameAnalyticsEventsStorage::Load().at(0)["client_ts"], Json(Time::Utc().UnixSeconds())) << reply.body;
    }
}

TEST_F(AnalyticsQueue, AnUnansweredCallIsTriedTenTimesOverAboutNineMinutes) {
    server.On(EVENTS, {.fault = ScriptedReply::Fault::HangUp});
    GameAnalyticsAPI api({server.Url(), "game", "secret"}, {});
    const auto reply = api.SendEvents({});

    // The tenth try ends between 510 and 525 seconds. The single scripted hang-up serves all ten
    // requests, and the caller gets 408 in place of a reply.
    Pass(510);
    EXPECT_FALSE(reply.IsDone());
    Pass(15);
    EXPECT_EQ(reply.Result().status, 408);
    EXPECT_EQ(Batches().size(), 10u);
}

TEST_F(AnalyticsQueue, ACorruptStoreIsOverwritten) {
    // The text breaks off inside an object and cannot be parsed. The first Store must replace it
    // rather than fail, and the second must add to what the first wrote.
    Preferences::SetString("GameAnalyticsEvents", "[{");
    GameAnalyticsEventsStorage::Store({DesignGameEvent("a").ToJson()});
    GameAnalyticsEventsStorage::Store({DesignGameEvent("b").ToJson()});
    EXPECT_EQ(Word(GameAnalyticsEventsStorage::Load()), "ab");
}

TEST_F(AnalyticsQueue, TheStoreKeepsTheNewestEventsUpToItsBound) {
    std::vector<Json> events;
    for (std::size_t i = 0; i < GameAnalyticsEventsStorage::MAX_STORED_EVENTS; ++i)
        events.push_back(DesignGameEvent(std::to_string(i)).ToJson());
    GameAnalyticsEventsStorage::Store(events);
    std::vector<std::string> errors;
    // Attached after the store has been filled, so the one error expected below can come only from
    // the Store that overflows.
    const LogListener listener([&](LogLevel level, const std::string& line) {
        if (level == LogLevel::Error) errors.push_back(line);
    });
    GameAnalyticsEventsStorage::Store({DesignGameEvent("new").ToJson(), DesignGameEvent("newer").ToJson()});

    const std::vector<Json> stored = GameAnalyticsEventsStorage::Load();
    ASSERT_EQ(stored.size(), GameAnalyticsEventsStorage::MAX_STORED_EVENTS);
    // Two events over the bound push out the two oldest, "0" and "1", which leaves "2" in front.
    EXPECT_EQ(stored.front()["event_id"], Json("2"));
    EXPECT_EQ(stored.back()["event_id"], Json("newer"));
    ASSERT_EQ(errors.size(), 1u);
    // The bound is spelt out in this text, so a change of MAX_STORED_EVENTS has to be made here as
    // well.
    EXPECT_THAT(errors[0],
                testing::HasSubstr("Dropped the 2 oldest of the events not sent, as at most 4000 are kept."));
}

TEST(AnalyticsSecret, IsStoredWithItsCharactersReversed) {
    // A round trip alone cannot tell reversed characters from reversed bytes, as both undo
    // themselves. The fixed pair can, because "é" takes two bytes in UTF-8 and must stay whole.
    EXPECT_EQ(GameAnalyticsUtils::Encrypt("aé"), "w6lh");
    EXPECT_EQ(GameAnalyticsUtils::Decrypt("w6lh"), "aé");
    for (const std::string_view key : {"", "k", "16c3b2f0e1d6a9c8", "ключ 日本"}) {
        EXPECT_EQ(GameAnalyticsUtils::Decrypt(GameAnalyticsUtils::Encrypt(key)), key);
    }
}

using AnalyticsLog = ClientTest;

TEST_F(AnalyticsLog, MarksEachLineAsTheClientsWithItsTimeAndLevel) {
    std::vector<std::pair<LogLevel, std::string>> lines;
    const LogListener listener([&](LogLevel level, const std::string& line) { lines.emplace_back(level, line); });
    GameAnalyticsLogger::Log("Sending {0} events.", 3);
    GameAnalyticsLogger::LogError("Lost {0}.", "all");

    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].first, LogLevel::Info);
    EXPECT_EQ(lines[1].first, LogLevel::Error);
    // In [^]] the first closing bracket is a literal, so the class takes everything up to the end
    // of the time. Of the time itself only a leading digit is required.
    EXPECT_THAT(lines[0].second, testing::MatchesRegex(R"(\[GameAnalytics\]\[[0-9][^]]*\] Sending 3 events\.)"));
    EXPECT_THAT(lines[1].second, testing::MatchesRegex(R"(\[GameAnalytics\]\[[0-9][^]]*\] Lost all\.)"));
}

}  // namespace
}  // namespace tandor::test
