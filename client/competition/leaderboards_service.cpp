/*
 * Loads the leaderboard cycles of the campaign and of the available arenas side by side, and
 * fetches rankings for them. A load gathers its results in a list of its own and puts that into
 * the shared state at the end, if the same player is still signed in. `Init` fetches the rankings
 * too, while `GetLeaderboardList` leaves them to later calls of `GetRanking`.
 */
#include "client/competition/leaderboards_service.h"

#include <algorithm>

#include "client/app/account/custodial_wallet_services_manager.h"
#include "client/app/service_locator.h"
#include "client/app/time/time_service.h"
#include "client/backend/backend_caches.h"
#include "client/backend/competition_backend.h"
#include "platform/base/run_local.h"

namespace tandor {
namespace {

using Cycle = LeaderboardRestAPI::Cycle;
using List = LeaderboardsService::List;

struct State {
    List leaderboards;
    /// Unix seconds; 0 until a screen has first asked.
    std::int64_t timeToReload = 0;
};

RunLocal<State> state;

/// Compared across a wait, during which the player may sign out.
std::string PlayerId() {
    return CustodialWalletServicesManager::CustodialWallet()->PlayfabId();
}

const std::string& ArenaOf(const std::shared_ptr<LeaderboardData>& leaderboard) {
    return leaderboard->Cycle.arenaId;
}

/// Takes the cycle that is open, or else one that has finished.
Task<> AddLeaderboard(std::shared_ptr<List> list, std::string arenaId) {
    const auto reply = co_await ServiceLocator::Get<CompetitionBackend>()->GetLeaderboardCycles(arenaId);
    auto cycle = std::ranges::find_if(reply.Data, &Cycle::IsCurrentlyOpened);
    if (cycle == reply.Data.end()) cycle = std::ranges::find_if(reply.Data, &Cycle::IsFinished);
    // A failed request or an arena without a suitable cycle adds nothing, and the other
    // leaderboards still load.
    if (!reply.Success || cycle == reply.Data.end()) co_return;

    list->push_back(std::make_shared<LeaderboardData>(LeaderboardData{.Cycle = *cycle}));
    // The key comes from the request, not the reply, so `Find` matches exactly the id that was
    // asked for.
    list->back()->Cycle.arenaId = arenaId;
}

// The list is replaced whole, so loads that overlap cannot double it.
Task<> GetLeaderboards() {
    const std::string player = PlayerId();
    const auto loaded = std::make_shared<List>();
    std::vector<Task<>> requests;
    for (const ArenaAvailability& arena : ServiceLocator::Get<BackendCaches>()->ArenasAvailabilities) {
        if (EqualsIgnoreCase(arena.access, ArenaAvailability::ACCESS_AVAILABLE))
            requests.push_back(AddLeaderboard(loaded, arena.itemId));
    }
    requests.push_back(AddLeaderboard(loaded, ""));
    co_await WhenAll(requests);

    // Replies may finish in any order. Sorting by arena id restores a fixed one, and the
    // campaign's empty id comes before all others.
    std::ranges::sort(*loaded, {}, ArenaOf);
    if (player == PlayerId()) state->leaderboards = *loaded;
}

Task<> FetchRanking(std::shared_ptr<LeaderboardData> leaderboard) {
    // This reference stays valid across the wait because the task holds the leaderboard through
    // its own shared pointer, even if the list is replaced meanwhile.
    const Cycle& cycle = leaderboard->Cycle;
    const auto reply =
        co_await ServiceLocator::Get<CompetitionBackend>()->GetLeaderboardRankingData(cycle.arenaId, cycle.id);
    // After a failure the ranking is left as it was, so `GetRanking` tries again if there was
    // none.
    if (reply.Success) leaderboard->RankingData = reply.Data;
}

Task<> FetchRankings() {
    std::vector<Task<>> requests;
    for (const auto& leaderboard : state->leaderboards) requests.push_back(FetchRanking(leaderboard));
    return WhenAll(requests);
}

bool NeedToReloadLeadeboards() {
    const std::int64_t now = TimeService::NowLong();
    // If the first call comes at 1000, the limit becomes 1120 and a list that `Init` loaded is
    // kept. A call at 1120 changes nothing; one at 1121 clears the list and sets the limit to
    // 1241.
    if (state->timeToReload < now) {
        if (state->timeToReload != 0) state->leaderboards.clear();
        state->timeToReload = now + LeaderboardsService::SECONDS_TO_RELOAD_LEADERBOARDS;
    }
    // An empty list asks for a load on each call, whether or not the time is up.
    return state->leaderboards.empty();
}

}  // namespace

Task<> LeaderboardsService::Init() {
    state->leaderboards.clear();
    co_await GetLeaderboards();
    // Has to follow the list load, since it walks the leaderboards now in the state.
    co_await FetchRankings();
}

Task<List> LeaderboardsService::GetLeaderboardList() {
    if (NeedToReloadLeadeboards()) co_await GetLeaderboards();
    // The list is copied but its entries are shared, so a ranking fetched later also appears in
    // the caller's copy.
    co_return state->leaderboards;
}

Task<> LeaderboardsService::GetRanking(std::string arenaId) {
    const auto leaderboard = Find(state->leaderboards, arenaId);
    if (!leaderboard)
        Log::Error("[LeaderboardService]:There's no cycle for arena with ID:{0}", arenaId);
    else if (!leaderboard->RankingDownloaded())
        co_await FetchRanking(leaderboard);
}

std::shared_ptr<LeaderboardData> LeaderboardsService::Find(const List& list, const std::string& arenaId) {
    const auto found = std::ranges::find(list, arenaId, ArenaOf);
    return found == list.end() ? nullptr : *found;
}

}  // namespace tandor
