// The first byte picks the reader of one reply: of an operation of the backend's clients, or of another service that
// the client calls. The rest is the reply, or the data of a successful one. Whatever that is, the reader must answer
// and throw nothing but what it is documented to throw.

#include <functional>

#include "client/accounts/providers/fractal_rest_api.h"
#include "client/analytics/rest/game_analytics_api.h"
#include "client/backend/competition/betting_rest_api.h"
#include "client/backend/competition/leaderboard_rest_api.h"
#include "client/backend/competition/live_event_rest_api.h"
#include "client/backend/competition/season_rest_api.h"
#include "client/backend/competition/tournament_rest_api.h"
#include "client/backend/connectivity/version_verifier.h"
#include "client/backend/general/utility_rest_api.h"
#include "client/backend/payment/payment_rest_api.h"
#include "client/backend/player/auth_rest_api.h"
#include "client/backend/player/deck_rest_api.h"
#include "client/backend/player/player_handle_rest_api.h"
#include "client/backend/player/rewards_rest_api.h"
#include "client/backend/player/tandor_nft_rest_api.h"
#include "client/backend/racing/arena_rest_api.h"
#include "client/backend/racing/ghost_rest_api.h"
#include "client/backend/racing/matchmaking_rest_api.h"
#include "client/backend/racing/race_rest_api.h"
#include "client/backend/transport/remote_config_rest_api.h"
#include "client/content/balancing_manager.h"
#include "platform/engine/engine.h"
#include "platform/engine/objects/object.h"

using namespace tandor;

namespace {

using Text = const std::string&;
/// Reads a reply that came whole, as the client does once its request is answered.
using Reader = std::function<void(Text reply)>;

// For the readers that start from a finished exchange. It is marked as succeeded and the text goes
// in unchanged, so the reader itself has to cope with whatever the bytes are.
BaseRestAPI::Exchange Delivered(Text reply) {
    return {true, "", reply};
}

// The outcome is always a success with status 200, so only the body varies and the readers'
// handling of failed requests isn't reached from here.
HttpResponse Answered(Text reply) {
    return {.outcome = HttpOutcome::Success, .status = 200, .body = reply};
}

/// For the readers that are documented to throw for a reply that they cannot read.
Reader Throwing(Reader read) {
    // The reader is captured by value because the returned function outlives the parameter.
    return [read](Text reply) {
        // Only std::runtime_error and its descendants are swallowed. Anything else, such as
        // std::out_of_range, which is a std::logic_error, leaves the fuzz target and ends the run
        // as a finding.
        try {
            read(reply);
        } catch (const std::runtime_error&) {
        }
    };
}

/// Each keeps its place, which the first bytes of the kept corpus name. A new one goes at the end.
const std::vector<Reader>& Readers() {
    using A = AuthRestAPI;
    using Matchmaking = MatchmakingRestAPI;
    using Board = LeaderboardRestAPI;
    using Tournament = TournamentRestAPI;
    // Built on the first call and then shared by all inputs. There are 59 readers, and half of a
    // byte is at most 127, so up to 128 can be reached. A first byte below 118 names its reader
    // directly; from 118 on the choice wraps round, so a reader added at the end changes which one
    // those bytes pick.
    static const std::vector<Reader> all = {
        [](Text r) { A::ReadNonce(Answered(r)); },
        [](Text r) { A::ReadSignIn(Answered(r), LoginService::Phantom); },
        [](Text r) { A::ReadPlayerLogin(Answered(r)); },
        [](Text r) { A::ReadAccountInfo(Delivered(r)); },
        [](Text r) { PlayerHandleRestAPI::ReadPlayerProfile(Delivered(r)); },
        [](Text r) { PlayerHandleRestAPI::ReadGeneratePlayerHandle(Delivered(r)); },
        [](Text r) { PlayerHandleRestAPI::ReadAcceptPlayerHandle(Delivered(r)); },
        [](Text r) { TandorNFTRestAPI::ReadUserNFTs(Delivered(r)); },
        Throwing([](Text r) { TandorNFTRestAPI::ReadNFTImage(Answered(r)); }),
        [](Text r) { DeckRestAPI::ReadSubmitDeck(Delivered(r), {}); },
        [](Text r) { DeckRestAPI::ReadDecks(Delivered(r), {}); },
        [](Text r) { DeckRestAPI::ReadDeleteDeck(Delivered(r), {}); },
        [](Text r) { RewardsRestAPI::ReadRewardReceipts(Delivered(r), {}); },
        [](Text r) { RewardsRestAPI::ReadClaimRewards(Delivered(r)); },
        [](Text r) { ArenaRestAPI::ReadPlayerArenasAccess(Delivered(r)); },
        [](Text r) { ArenaRestAPI::ReadArenaConfig(Delivered(r)); },
        [](Text r) { RaceRestAPI::ReadRace(Delivered(r)); },
        [](Text r) { RaceRestAPI::ReadActiveRace(Delivered(r)); },
        [](Text r) { RaceRestAPI::ReadJoinRace(Delivered(r)); },
        [](Text r) { RaceRestAPI::ReadSubmitRaceResult(Delivered(r)); },
        [](Text r) { RaceRestAPI::ReadQuitRace(Delivered(r)); },
        [](Text r) { Matchmaking::ReadStartMatchmaking(Delivered(r), {}); },
        [](Text r) { Matchmaking::ReadMatchmakingTicket(Delivered(r), {}); },
        [](Text r) { Matchmaking::ReadMatch(Delivered(r), {}); },
        [](Text r) { Matchmaking::ReadCancelMatchmakingTicket(Delivered(r), {}); },
        [](Text r) { Tournament::ReadActiveTournament(Delivered(r), "arena_01", {}); },
        [](Text r) { Tournament::ReadAllActiveTournaments(Delivered(r), {}); },
        [](Text r) { Tournament::ReadTournamentById(Delivered(r), {}); },
        [](Text r) { Tournament::ReadQuitTournament(Delivered(r), {}); },
        [](Text r) { Tournament::ReadCreateTournament(Delivered(r), {}); },
        [](Text r) { LiveEventRestAPI::ReadJoinLiveEvent(Delivered(r), {}); },
        [](Text r) { LiveEventRestAPI::ReadLiveEventWindows(Delivered(r), {}); },
        [](Text r) { LiveEventRestAPI::ReadActiveLiveEvent(Delivered(r), {}); },
        [](Text r) { BettingRestAPI::ReadBettingRound(Delivered(r)); },
        [](Text r) { BettingRestAPI::ReadBettingLiveSummary(Delivered(r), {}); },
        [](Text r) { Board::ReadCampaignLeaderboards(Delivered(r)); },
        [](Text r) { Board::ReadLeaderboardCycles(Delivered(r), "arena_02"); },
        [](Text r) { Board::ReadCampaignLeaderboardRankings(Delivered(r)); },
        [](Text r) { Board::ReadLeaderboardRankings(Delivered(r), "arena_02"); },
        [](Text r) { Board::ReadMaskInfo(Delivered(r), {}); },
        [](Text r) { SeasonRestAPI::ReadCurrentSeason(Delivered(r)); },
        [](Text r) { SeasonRestAPI::ReadPlayerSeasonStats(Delivered(r)); },
        [](Text r) { UtilityRestAPI::ReadPvpOpenWindow(Delivered(r)); },
        [](Text r) { UtilityRestAPI::ReadCurrentTimeSeconds(Delivered(r)); },
        [](Text r) { PaymentRestAPI::ReadPayment(Delivered(r)); },
        [](Text r) { RemoteConfigRestAPI::ReadAllConfigs(Delivered(r)); },
        Throwing([](Text r) { VersionVerifier::IsSupportedBy(Answered(r)); }),
        [](Text r) { GameAnalyticsAPI::ReadInitialization({GameAnalyticsAPI::OK, r}); },
        Throwing([](Text r) { FractalRestApi::ReadAuthUrl(Answered(r)); }),
        Throwing([](Text r) { FractalRestApi::ReadAuthResult(Answered(r)); }),
        Throwing([](Text r) { FractalRestApi::ReadRefreshedSession(Answered(r)); }),
        Throwing([](Text r) { FractalRestApi::ReadUserInfo(Answered(r)); }),
        [](Text r) { GhostRestAPI::ReadRequestAGhost(Delivered(r)); },
        [](Text r) { DeckRestAPI::ReadDeck(Delivered(r), {}); },
        [](Text r) { RewardsRestAPI::ReadRewardsList(Delivered(r), {}); },
        [](Text r) { RewardsRestAPI::ReadReward(Delivered(r), {}); },
        [](Text r) { LiveEventRestAPI::ReadLiveEventById(Delivered(r), {}); },
        [](Text r) { UtilityRestAPI::ReadAlphaTestWindow(Delivered(r)); },
        [](Text r) { UtilityRestAPI::ReadTreasuryWallet(Delivered(r)); },
    };
    return all;
}

/// What the readers stand on, made once: the racers in an inventory take their stats from the balancing.
void Prepare() {
    // Never freed, because the statics that it stands on may go first.
    [[maybe_unused]] static auto* const engine = new Engine({.clock = new ManualClock});
    // Comes after the engine because the object is created in it. The returned reference isn't
    // kept, since the readers find the balancing without it.
    Object::Create("Balancing")->Add<BalancingManager>();
}

}  // namespace

// libFuzzer calls this once, before the first input. Prepare relies on that: its static keeps the
// engine single, but a second call would add another balancing object.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // Set before Prepare, so that its messages are held back too. Exceptions are still printed,
    // which leaves the text of one on the console before the listener below aborts.
    Log::SetConsoleLevel(LogLevel::Exception);
    Prepare();
    return 0;
}

// Runs one input through one reader. A finding is an exception that gets out, an abort by the
// listener, or a crash in the reader.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // An empty input has no byte to pick a reader with, so this has to come before data[0] is
    // read. The -1 tells libFuzzer to keep the input out of its corpus.
    if (size == 0) return -1;
    // Catches the exceptions that a reader swallows and only logs, which would otherwise pass for
    // a normal answer. Being static, it is made with the first input that isn't empty and stays
    // for the whole run; what Prepare logs comes too early for it.
    static const LogListener noExceptions([](LogLevel level, const std::string&) {
        if (level == LogLevel::Exception) std::abort();
    });

    // Built from a pointer and a length, so zero bytes within the reply are kept. An input of one
    // byte gives an empty reply.
    const std::string rest(reinterpret_cast<const char*>(data) + 1, size - 1);
    // The lowest bit chooses the form of the reply and the other seven choose the reader, so each
    // reader has an even byte and an odd one.
    const bool isData = data[0] % 2 == 0;
    const std::vector<Reader>& readers = Readers();
    // Byte 16 gives 16 / 2 = 8, the ninth reader, which is ReadNFTImage, and wraps the rest as the
    // data of a successful reply; byte 17 gives the same reader the rest as it is. Byte 134 gives
    // 67 % 59 = 8 and lands there too. The wrapping saves the fuzzer from having to find the
    // envelope by itself. The rest is pasted in without escaping, so the whole may still be broken
    // JSON.
    readers[data[0] / 2 % readers.size()](isData ? R"({"errorCode":0,"data":)" + rest + "}" : rest);
    return 0;
}
