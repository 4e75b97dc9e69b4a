/*
 * Turns the catalogue's text amounts into numbers and supplies defaults where the backend gave
 * none.
 */
#include "client/backend/records/arena_catalog.h"

#include "platform/base/log.h"

namespace tandor {
namespace {

constexpr int DEFAULT_ENTRY_FEE = 50;
constexpr TournamentRuleData DEFAULT_RULES{.w = 8, .l = 3};

}  // namespace

int ArenaCatalog::GetEntryFee() const {
    // The text "75" gives 75, while "0" gives 0 here and then 50.
    const int fee = ParseInt(entry_fee.GLIMS).value_or(0);
    return fee != 0 ? fee : DEFAULT_ENTRY_FEE;
}

int ArenaCatalog::GetRaceWinReward() const {
    return ParseInt(race_win_reward.GLIMS).value_or(0);
}

// Not const, because the default is stored in the record that the returned reference points into.
const TournamentRuleData& ArenaCatalog::GetTournamentRules() {
    if (!tournament_rules) {
        Log::Info("[ArenaCatalog]:: CustomData.tournament_rules is null");
        tournament_rules = DEFAULT_RULES;
    }
    return *tournament_rules;
}

}  // namespace tandor
