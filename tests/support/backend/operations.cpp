/*
 * Lists the operations of the backend client as a table of expectations, each with a function that
 * makes the call and boils the answer down to ok:message or failed:message. Small adapters do the
 * boiling: some await a task, others hand the client a callback that completes one. A successful
 * answer may also write an id into the shared Caller, and later entries read it, so the entries of
 * a group depend on running in their listed order against one Caller. Caller::Fill puts the same
 * ids into the expected texts.
 */
#include "tests/support/backend/operations.h"

#include "client/backend/records/deck_data_object.h"

namespace tandor::test {
namespace {

using enum Operation::Style;
using Needs = Operation::Needs;
using Text = const std::string&;
using Told = Task<std::string>;

// The marks with a dollar sign are for Caller::Fill. With a new Caller this body becomes
// {"playerId":"player","walletAddress":"key"}.
constexpr const char* SESSION = R"({"playerId":"$player","walletAddress":"$key"})";
constexpr const char* TOURNAMENT = R"({"playerId":"$player","walletAddress":"$key","tournamentId":"$tournament"})";
constexpr const char* NETWORK_ERROR = "failed:network error @";

// The quotes in the name make submitDeck show that text is escaped on its way into JSON: the
// expected body holds My \"deck\" with the backslashes in place.
const DeckDataObject DECK{.deckName = "My \"deck\"", .iconId = "custom1", .cards = {{"nitro"}, {"homer"}}};

// The adapters all build their results in this form, and the tables depend on it to the letter:
// true with t1 gives ok:t1, false with no gives failed:no.
std::string Outcome(bool success, Text message) {
    return (success ? "ok:" : "failed:") + message;
}

// Takes the task and the note by value, because a coroutine keeps its parameters in its own frame,
// beyond the call that started it. What a note captures by reference is not kept that way, so the
// Caller must outlive the returned task.
template <class T, class Note>
Told Awaited(Task<GenericAsyncResponse<T>> task, Note note) {
    const auto response = co_await task;
    // A failed call leaves the Caller's ids as they were. On success the note runs before the
    // outcome is returned, so whoever awaits this finds the new id in place.
    if (response.Success) note(response.Data);
    co_return Outcome(response.Success, response.Message);
}

template <class T>
Told Awaited(Task<GenericAsyncResponse<T>> task) {
    return Awaited(task, [](const T&) {});
}

/// Stands in for any callback that starts with a success flag and a message, and shows `note` the results of a success.
template <class Note>
struct Listener {
    // The code relies on copies of this source sharing one task: the callback completes its copy,
    // while Heard takes the task from the original.
    CompletionSource<std::string> told;
    Note note;

    // The conversion happens where the listener is passed to a client method, whose parameter type
    // fixes Results: a Callback<bool, Text, Text> makes it one string. A callback that does not
    // begin with bool and Text finds no conversion and needs HeardAs.
    template <class... Results>
    operator Callback<bool, Text, Results...>() const {
        // Copies the whole listener, since the original is a local of Heard and no longer exists
        // if the answer comes after Heard has returned.
        return Callback<bool, Text, Results...>::Unowned([*this](bool success, Text message, Results... results) {
            // The note comes first, because completing the task may let the one who awaits it go
            // on and read the ids at once.
            if (success) note(results...);
            told.Complete(Outcome(success, message));
        });
    }
};

// `start` runs to its end in here, so the lambdas in the tables may capture by reference. A note
// may run after the return, so it can refer to the Caller but not to a local of its entry. The
// default note takes any results and drops them.
template <class Start, class Note = decltype([](const auto&...) {})>
Told Heard(Start start, Note note = {}) {
    const Listener<Note> listener{{}, note};
    start(listener);
    return listener.told.GetTask();
}

/// For the callbacks of another shape: `read` makes the outcome of their arguments.
template <class... Args, class Read>
Told HeardAs(Caller& c, Task<> (MatchmakingRestAPI::*operation)(std::string, Callback<Args...>), Read read) {
    // Copied into the callback along with `read`, so both outlast this function. The arguments
    // follow from the method's own signature, and `read` must take them in that order.
    const CompletionSource<std::string> told;
    ((*c.matchmaking).*operation)(
        R"({"as":"given"})", Callback<Args...>::Unowned([=](Args... arguments) { told.Complete(read(arguments...)); }));
    return told.GetTask();
}

template <class T>
Told Present(Task<std::optional<T>> task) {
    // An optional carries no message, so has_value alone decides. That is why claimRewards expects
    // the same text for a refusal as for a lost connection, without the error in it.
    co_return Outcome((co_await task).has_value(), "");
}

Told Claimed(Caller& c) {
    return Present(c.api->ClaimRewards(c.player, {c.receipt}));
}

Told Join(Caller& c, Text time) {
    return Awaited(c.api->JoinRace(c.key, c.player, time, time, c.tournament, "track_01", "", "arena_01"));
}

// Relies on Replace changing both # marks: 100 gives "initRaceTimestamp":"100" and "raceId":"100",
// just as Join passes its one value twice. The marks with a dollar sign stay in for Caller::Fill.
std::string JoinBody(Text time) {
    return Replace(R"({"playerId":"$player","walletAddress":"$key","initRaceTimestamp":"#","raceId":"#",)"
                   R"("tournamentId":"$tournament","trackId":"track_01","drivon":"","arenaId":"arena_01"})",
                   "#", time);
}

// Ids flow downwards: submitDeck notes the deck for getDeck and deleteDeck, getReceipts the
// receipt for claimRewards, and getRewardsList the reward for getReward. An entry moved above its
// source would name the Caller's old id.
std::vector<Operation> PlayerOperations() {
    return {
        {"getAccountInfoEndPoint", "POST account/v1/get-account-info", Awaitable, R"({"walletAddress":"$key"})",
         [](Caller& c) { return Awaited(c.api->GetAccountInfo()); }, Needs::Data, "ok:Get Account Info succeeded",
         "failed:unknown error ", "failed:unknown error @"},
        {"generatePlayerHandle", "POST player/v1/generate-handle", Awaitable, SESSION,
         [](Caller& c) { return Awaited(c.api->GeneratePlayerHandle(c.key, c.player)); }, Needs::Data,
         "ok:", "failed:", "failed:@"},
        {"acceptHandleEndPoint", "POST player/v1/accept-handle", Awaitable, SESSION,
         [](Caller& c) { return Awaited(c.api->AcceptHandle(c.key, c.player)); }, Needs::Json,
         "ok:", "failed:", "failed:@"},
        {"getProfileEndPoint", "POST player/v1/get-profile", Awaitable, SESSION,
         [](Caller& c) { return Awaited(c.api->GetPlayerProfile(c.key, c.player)); }, Needs::Data,
         "ok:", "failed:", "failed:@"},
        {"getUserNFTsEndPoint", "POST nft/v1/get-user-nfts", Awaitable, R"({"walletAddress":"$key"})",
         [](Caller& c) { return Awaited(c.api->GetUserNFTs(c.key)); }, Needs::Data, "ok:", "failed:", "failed:@"},

        {"submitDeck", "POST deck/v1/submit-deck", Quiet,
         R"({"deckId":"","playerId":"$player","deckDataObject":{"id":"","deckName":"My \"deck\"","iconId":"custom1",)"
         R"("factionId":"","cards":[{"id":"nitro"},{"id":"homer"}]}})",
         [](Caller& c) {
             return Heard([&](auto l) { c.api->SubmitDeck(c.player, DECK, l); }, [&c](Text id) { c.deck = id; });
         },
         Needs::ErrorCode, "ok:Submit Deck successfully done", "failed:no", "failed:@"},
        {"getDecks", "POST deck/v1/get-decks", Quiet, R"({"playerId":"$player","deckId":""})",
         [](Caller& c) { return Heard([&](auto l) { c.api->GetDecks(c.player, l); }); }, Needs::Data,
         "ok:DoGetDecksEndPointAsync successfully done", "failed:DoGetDecksEndPointAsync NOT done, errorCode=7",
         NETWORK_ERROR},
        {"getDeck", "POST deck/v1/get-deck", Quiet, R"({"playerId":"$player","deckId":"$deck"})",
         [](Caller& c) { return Heard([&](auto l) { c.api->GetDeck(c.player, c.deck, l); }); }, Needs::ErrorCode,
         "ok:DoGetDeckEndPointAsync successfully done", "failed:DoGetDeckEndPointAsync NOT done, errorCode=7",
         NETWORK_ERROR},
        {"deleteDeck", "POST deck/v1/delete-deck", Quiet, R"({"playerId":"$player","deckId":"$deck"})",
         [](Caller& c) { return Heard([&](auto l) { c.api->DeleteDeck(c.player, c.deck, l); }); }, Needs::ErrorCode,
         "ok:DoDeleteDeckEndPointAsync successfully done", "failed:DoDeleteDeckEndPointAsync NOT done, errorCode=7",
         NETWORK_ERROR},

        {"getReceipts", "POST rewards/v1/get-receipts", Quiet, R"({"playerId":"$player"})",
         [](Caller& c) {
             return Heard([&](auto l) { c.api->GetRewardReceipts(c.player, l); },
                          [&c](const auto& pods) {
                              // The last pod wins: after r1 and r2 the Caller holds r2. An empty
                              // list leaves the id as it was.
                              for (const auto& pod : pods) c.receipt = pod.id;
                          });
         },
         Needs::Data, "ok:Get Reward Receipts successfully done", "failed:Get Reward Receipts NOT done,@",
         NETWORK_ERROR},
        {"claimRewards", "POST rewards/v1/claim-rewards", Awaitable,
         R"({"receiptIds":["$receipt"],"playerId":"$player"})", Claimed, Needs::Data, "ok:", "failed:", "failed:"},
        {"getRewardsList", "POST rewards/v1/get-rewards", Quiet, R"({"playerId":"$player"})",
         [](Caller& c) {
             return Heard([&](auto l) { c.api->GetRewardsList(c.player, l); },
                          [&c](const auto& rewards) {
                              for (const auto& reward : rewards) c.reward = reward.id;
                          });
         },
         Needs::Data, "ok:GetRewardsList successfully done", "failed:GetRewardsList NOT done...@", NETWORK_ERROR},
        {"getReward", "POST rewards/v1/get-reward", Quiet, R"({"rewardId":"$reward","playerId":"$player"})",
         [](Caller& c) { return Heard([&](auto l) { c.api->GetReward(c.player, c.reward, l); }); }, Needs::ErrorCode,
         "ok:GetReward successfully done", "failed:GetReward NOT done, errorCode=7", "failed:unknown error@"},
    };
}

// createTournamentEndPoint notes the id that the entries for a single tournament and its races
// name, and quitTournamentEndPoint closes the group. Race 100 is joined, fetched and given a
// result, while race 200 is joined only to be quit. joinRaceEndPoint therefore appears twice, so a
// route is no unique key to the list.
std::vector<Operation> RacingOperations() {
    return {
        {"getPlayersArenaAccessEndPoint", "POST arena/v1/get-players-arena-access", Awaitable, SESSION,
         [](Caller& c) { return Awaited(c.api->GetPlayersArenasAccess(c.key, c.player)); }, Needs::Data,
         "ok:", "failed:", "failed:@"},
        {"getArenaConfigEndPoint", "POST arena/v1/get-arena-config", Awaitable, SESSION,
         [](Caller& c) { return Awaited(c.api->GetArenaConfig(c.key, c.player)); }, Needs::Data,
         "ok:", "failed:", "failed:@"},

        {"createTournamentEndPoint", "POST tournament/v1/create-tournament", Quiet,
         R"({"playerId":"$player","walletAddress":"$key","transactionId":"","arenaId":"arena_01","deckId":"alpha",)"
         R"("deckSetup":["nitro"]})",
         [](Caller& c) {
             // The request takes the deck apart: its id goes out as "deckId":"alpha" and its cards
             // as a plain list of ids, "deckSetup":["nitro"].
             const DeckDataObject deck{.id = "alpha", .cards = {{"nitro"}}};
             return Heard([&](auto l) { c.api->CreateTournament(c.key, c.player, "", "arena_01", deck, l); },
                          [&c](Text id) { c.tournament = id; });
         },
         Needs::Data, "ok:Create Tournament successfully done", "failed:Create Tournament unsuccessfully done: @",
         NETWORK_ERROR},
        {"getAllActiveTournamentsEndPoint", "POST tournament/v1/get-all-active-tournaments", Quiet, SESSION,
         [](Caller& c) { return Heard([&](auto l) { c.api->GetAllActiveTournaments(c.key, c.player, l); }); },
         Needs::Data, "ok:", "failed:@", "failed:@"},
        {"getActiveTournamentEndPoint", "POST tournament/v1/get-active-tournament", Quiet,
         R"({"playerId":"$player","walletAddress":"$key","arenaId":"arena_01"})",
         [](Caller& c) { return Heard([&](auto l) { c.api->GetActiveTournament(c.key, c.player, "arena_01", l); }); },
         Needs::Nothing, "ok:Get Active Tournament successfully done", "ok:Get Active Tournament successfully done",
         NETWORK_ERROR},
        {"getTournamentEndPoint", "POST tournament/v1/get-tournament", Quiet, TOURNAMENT,
         [](Caller& c) { return Heard([&](auto l) { c.api->GetTournament(c.key, c.player, c.tournament, l); }); },
         Needs::Data, "ok:Get Tournament successfully done", "failed:error!", NETWORK_ERROR},

        {"joinRaceEndPoint", "POST race/v1/join-race", Awaitable, JoinBody("100"),
         [](Caller& c) { return Join(c, "100"); }, Needs::Json, "ok:Join Race successfully done",
         "failed:JoinRace failed, errorCode=7", "failed:@"},
        {"getRaceEndPoint", "POST race/v1/get-race", Awaitable,
         R"({"playerId":"$player","walletAddress":"$key","raceId":"100"})",
         [](Caller& c) { return Awaited(c.api->GetRace(c.key, c.player, "100")); }, Needs::Data,
         "ok:", "failed:server response failed", "failed:@"},
        {"getActiveRaceEndPoint", "POST race/v1/get-active-race", Awaitable, TOURNAMENT,
         [](Caller& c) { return Awaited(c.api->GetActiveRace(c.key, c.player, c.tournament)); }, Needs::Nothing,
         "ok:", "ok:", "failed:@"},
        {"submitRaceResult", "POST race/v1/submit-race-result", Awaitable,
         R"({"playerId":"$player","walletAddress":"$key","raceKey":"$raceKey","raceId":"100",)"
         R"("raceData":{"racePosition":1}})",
         [](Caller& c) { return Awaited(c.api->SubmitRaceResult(c.key, c.player, c.raceKey, "100", 1)); }, Needs::Json,
         "ok:", "failed:", "failed:@"},
        {"joinRaceEndPoint", "POST race/v1/join-race", Awaitable, JoinBody("200"),
         [](Caller& c) { return Join(c, "200"); }, Needs::Json, "ok:Join Race successfully done",
         "failed:JoinRace failed, errorCode=7", "failed:@"},
        {"quitRaceEndpoint", "POST race/v1/quit-race", Awaitable,
         R"({"playerId":"$player","walletAddress":"$key","raceId":"200"})",
         [](Caller& c) { return Awaited(c.api->QuitRace(c.key, c.player, "200")); }, Needs::Json,
         "ok:", "failed:", "failed:@"},
        {"quitTournamentEndPoint", "POST tournament/v1/quit-tournament", Quiet, TOURNAMENT,
         [](Caller& c) { return Heard([&](auto l) { c.api->QuitTournament(c.key, c.player, c.tournament, l); }); },
         Needs::Nothing, "ok:Quit Tournament successfully done", "ok:Quit Tournament successfully done", NETWORK_ERROR},
    };
}

// These go through c.matchmaking instead of c.api. Their callbacks place the flag, the result and
// the error differently, so each entry brings its own reader, which picks the result on success
// and the error otherwise.
std::vector<Operation> MatchmakingOperations() {
    using Api = MatchmakingRestAPI;
    // Must stay equal to the request in HeardAs: that one is sent, this one is expected.
    constexpr const char* GIVEN = R"({"as":"given"})";
    return {
        {"createTicket", "POST matchmaking/v1/create-matchmaking-ticket", Quiet, GIVEN,
         [](Caller& c) {
             // Joining the two works as long as a call fills just one of them: the id t1 without
             // an error gives ok:t1, an error without an id gives the error's text.
             return HeardAs(c, &Api::StartMatchmaking,
                            [](bool ok, Text id, Text error) { return Outcome(ok, id + error); });
         },
         Needs::Data, "ok:t1", "failed:[Create Matchmaking ticket]: ErrorCode:7", "failed:unknown error..@",
         R"({"code":200,"data":{"TicketId":"t1"}})"},
        {"getTicket", "POST matchmaking/v1/get-matchmaking-ticket", Quiet, GIVEN,
         [](Caller& c) {
             // The callback gets what lies under data, so the scripted
             // {"data":{"Status":"Matched"}} comes out as ok:{"Status":"Matched"}.
             return HeardAs(c, &Api::GetMatchmakingTicket, [](bool ok, const Json& ticket, Text error) {
                 return Outcome(ok, ok ? ticket.ToString() : error);
             });
         },
         Needs::Data, R"(ok:{"Status":"Matched"})",
         "failed:[MatchmakingRestAPI]::GetMatchmakingTicketSuccess = errorCode:7 - desc: no - Please stop execution "
         "and hit play again.",
         "failed:[MatchmakingRestAPI]::GetMatchmakingTicketFail", R"({"data":{"Status":"Matched"}})"},
        {"getMatch", "POST matchmaking/v1/get-match", Quiet, GIVEN,
         [](Caller& c) {
             // This callback has no success flag, so a null reply stands for failure. A reply with
             // an error code is still a reply, which is why a refusal is expected as ok:@ here.
             return HeardAs(c, &Api::OnGetMatch, [](const Json& reply, Text error) {
                 return Outcome(!reply.IsNull(), reply.IsNull() ? error : reply.ToString());
             });
         },
         Needs::Json, "ok:@", "ok:@", "failed:@", "{}"},
        {"cancelTicket", "POST matchmaking/v1/cancel-matchmaking-ticket", Quiet, GIVEN,
         [](Caller& c) {
             return HeardAs(c, &Api::CancelMatchmakingTicket, [](bool ok, Text error, const Json& reply) {
                 return Outcome(ok, ok ? reply.ToString() : error);
             });
         },
         Needs::Json, "ok:@", "ok:@", "failed:@", "{}"},
    };
}

// getActiveLiveEvent notes the event for getLiveEvent and getBettingRound, which in turn notes the
// round for getBettingSummary. joinLiveEvent names its race by a fixed id and uses nothing that
// the others note.
std::vector<Operation> LiveEventOperations() {
    return {
        {"getLiveEventWindows", "POST get-live-event-windows", Quiet, "",
         [](Caller& c) { return Heard([&](auto l) { c.api->GetLiveEventWindows(l); }); }, Needs::ErrorCode,
         "ok:GetLiveEventWindows successful", "failed:GetLiveEventWindows() NOT successful - errorCode =7",
         NETWORK_ERROR},
        {"getActiveLiveEvent", "POST get-active-live-event", Quiet, "",
         [](Caller& c) {
             // An int comes before the event, and the note has to accept it although it goes
             // unused. The event is followed as a pointer, so a success must bring one.
             return Heard([&](auto l) { c.api->GetActiveLiveEvent(l); },
                          [&c](int, const auto& event) { c.event = event->id; });
         },
         Needs::Data, "ok:Get Current Live Event successful",
         "failed:Get Current Live Event NOT successful - errorCode =7", NETWORK_ERROR},
        {"getLiveEvent", "POST get-live-event", Quiet, R"({"eventId":"$event"})",
         [](Caller& c) { return Heard([&](auto l) { c.api->GetLiveEventById(c.event, l); }); }, Needs::Data,
         "ok:Get Live Event By Id successful", "failed:Get Live Event By Id NOT successful - errorCode =7",
         NETWORK_ERROR},
        {"joinLiveEvent", "POST join-live-event", Quiet,
         R"({"playerId":"$player","walletAddress":"$key","raceId":"m1","regionCode":"eu","arenaId":null,)"
         R"("customData":{"maskUrl":"u","maskName":"n","drivon":null,"arenaId":"a"}})",
         [](Caller& c) {
             // Takes the player before the key, the reverse of the racing calls. Both are strings,
             // so a swap would compile and show up only in the request body. The braces fill
             // maskUrl, maskName, drivon and arenaId, in that order.
             return Heard(
                 [&](auto l) { c.api->JoinLiveEvent(c.player, c.key, "m1", "eu", "", {"u", "n", nullptr, "a"}, l); });
         },
         Needs::Data, "ok:Join Live Event successfully done", "failed:Join Live Event NOT done, errorCode=7",
         NETWORK_ERROR, R"({"id":"e1"})"},
        {"getBettingRound", "POST betting/v1/get-betting-round", Awaitable, R"({"liveEventId":"$event"})",
         [](Caller& c) {
             // The id lies in the reply's inner data, which must be present whenever the call
             // succeeds.
             return Awaited(c.api->GetBettingRound(c.event),
                            [&c](const auto& reply) { c.round = reply->data.value().id; });
         },
         Needs::Data, "ok:", "failed:", "failed:@"},
        {"getBettingSummary", "POST betting/v1/get-betting-summary", Quiet, R"({"bettingRoundId":"$round"})",
         [](Caller& c) { return Heard([&](auto l) { c.api->GetBettingLiveSummary(c.round, l); }); }, Needs::ErrorCode,
         "ok:GetBettingSummarySuccess()", "failed:Get Betting NOT done, errorCode=7", NETWORK_ERROR},
    };
}

// Serves the campaign's list and an arena's, and both write to the same c.cycle, so the one that
// ran last decides what $cycle means.
Told Cycles(Caller& c, Text arenaId) {
    return Awaited(c.api->GetLeaderboardCycles(arenaId), [&c](const auto& cycles) {
        for (const auto& cycle : cycles) {
            // If several cycles are open, the last one stays. If none is, the Caller keeps its old
            // id.
            if (cycle.IsCurrentlyOpened()) c.cycle = cycle.id;
        }
    });
}

// Each lookup by cycle stands right behind the list that supplies its id, since the second list
// overwrites what the first one noted. Marks appear in the paths here too, as $cycle and $player,
// so a path needs filling as much as a body. getCurrentSeason notes the season for
// getPlayersSeasonStats.
std::vector<Operation> StandingOperations() {
    return {
        {"getLeaderboardCampaignCyclesEndPoint", "POST leaderboard/v1/campaign-cycles", Awaitable, "",
         [](Caller& c) { return Cycles(c, ""); }, Needs::Data, "ok:", "failed:no", "failed:@"},
        {"getLeaderboardCampaignCycleWithIdEndPoint", "POST leaderboard/v1/campaign-cycles/$cycle", Awaitable,
         R"({"playerId":"$player"})",
         [](Caller& c) { return Awaited(c.api->GetLeaderboardRankingData(c.player, c.cycle, "")); }, Needs::Data,
         "ok:", "failed:no", "failed:@"},
        {"getLeaderboardCyclesEndPoint", "POST leaderboard/v1/cycles", Awaitable, R"({"arenaId":"arena_02"})",
         [](Caller& c) { return Cycles(c, "arena_02"); }, Needs::Data, "ok:", "failed:no", "failed:@"},
        {"getLeaderboardCycleByIdEndPoint", "POST leaderboard/v1/cycles/$cycle/", Awaitable,
         R"({"playerId":"$player","arenaId":"arena_02"})",
         [](Caller& c) { return Awaited(c.api->GetLeaderboardRankingData(c.player, c.cycle, "arena_02")); },
         Needs::Data, "ok:", "failed:no", "failed:@"},
        {"maskInfoEndPoint", "GET player/v1/$player/mask", Quiet, "",
         [](Caller& c) { return Heard([&](auto l) { c.api->GetMaskInfo(c.player, l); }); }, Needs::Data,
         "ok:GetMaskInfoSuccess successfully done", "failed:GetMaskInfoSuccess done,@", NETWORK_ERROR},
        {"getCurrentSeason", "POST season/v1/get-current-season", Awaitable, "",
         [](Caller& c) {
             // Goes through a callback although the entry's style is Awaitable: the style does not
             // follow from the adapter that an entry uses.
             return Heard([&](auto l) { c.api->GetCurrentSeason(l); },
                          [&c](const SeasonData& season) { c.season = season.id; });
         },
         Needs::Data, "ok:success", "failed:ErrorCode:7 - no", "failed:network error: @"},
        {"getPlayersSeasonStats", "POST season/v1/get-players-season-stats", Awaitable, R"({"seasonId":"$season"})",
         [](Caller& c) { return Heard([&](auto l) { c.api->GetPlayerSeasonStats(c.season, l); }); }, Needs::Data,
         "ok:success", "failed:ErrorCode:7 - no", "failed:network error: @"},
    };
}

/// For what tells its caller nothing.
Told Finished(Task<> task) {
    // The task yields no value, so the outcome says no more than that the call came to its end.
    // Entries that use this expect ok: even when the connection is lost.
    co_await task;
    co_return "ok:";
}

// None of these reads or notes an id of the Caller, so they do not depend on one another through
// it.
std::vector<Operation> GeneralOperations() {
    return {
        {"alphaTestWindowEndPoint", "GET utility/v1/alpha-test-window", Awaitable, "",
         [](Caller& c) { return Awaited(c.api->GetAlphaTestWindow()); }, Needs::Nothing, "ok:", "ok:", "failed:@"},
        {"getPvpOpenWindowEndPoint", "GET utility/v1/pvp-open-windows", Awaitable, "",
         [](Caller& c) { return Awaited(c.api->GetPvpOpenWindow()); }, Needs::Nothing, "ok:", "ok:", "failed:@"},
        {"getCurrentTime", "GET utility/v1/current-time", Awaitable, "",
         [](Caller& c) { return Finished(c.api->GetCurrentServerTime()); }, Needs::Nothing, "ok:", "ok:", "ok:"},
        {"treasuryWalletEndPoint", "POST utility/v1/treasury-wallet", Awaitable, "",
         [](Caller& c) { return Awaited(c.api->GetTreasuryWallet()); }, Needs::Data, "ok:", "failed:unknown errorno",
         "failed:Get Treasury Wallet: network error @"},
        {"sendGameAnalyticsEndPoint", "POST event-log/v1/send", Awaitable, R"({"as": "given"})",
         [](Caller& c) { return Finished(c.api->SendGameAnalytics(R"({"as": "given"})")); }, Needs::Nothing,
         "ok:", "ok:", "ok:", "{}"},
        {"requestAGhostUrl", "POST ghost/v1/request-a-ghost", Quiet, R"({"arenaId":"arena_02"})",
         [](Caller& c) { return Finished(c.api->RequestAGhost("arena_02")); }, Needs::Nothing,
         "ok:", "ok:", "ok:", "{}"},
    };
}

}  // namespace

// Reads the ids at the time of the call, so a text filled after an operation carries what that
// operation noted, and one filled earlier keeps the old ids.
std::string Caller::Fill(std::string text) const {
    const std::pair<const char*, Text> ids[] = {
        {"$key", key},         {"$player", player},         {"$raceKey", raceKey},
        {"$receipt", receipt}, {"$tournament", tournament}, {"$deck", deck},
        {"$reward", reward},   {"$cycle", cycle},           {"$season", season},
        {"$event", event},     {"$round", round},
    };
    // The marks are replaced in turn, so a new mark must not begin with an existing one: $player
    // would turn a later $playerName into playerName before its own turn came. An id that itself
    // held a later mark would be changed as well.
    for (const auto& [name, id] : ids) text = Replace(text, name, id);
    return text;
}

const std::vector<Operation>& BackendOperations() {
    // Built by the first call and shared by the later ones; C++ runs this initialiser once even if
    // threads arrive together. The entries hold no Caller, as each is given one when it is called.
    static const auto all = [] {
        std::vector<Operation> operations;
        // The groups follow one another in this order. An id noted in one group is read by the
        // entries of that group only, so for the ids it is the order within a group that counts.
        for (const auto& group : {PlayerOperations(), RacingOperations(), MatchmakingOperations(),
                                  LiveEventOperations(), StandingOperations(), GeneralOperations()}) {
            operations.insert(operations.end(), group.begin(), group.end());
        }
        return operations;
    }();
    return all;
}

}  // namespace tandor::test
