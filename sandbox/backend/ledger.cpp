/*
 * Keeps balances as sums over ledger entries, with no separate total that could drift from them,
 * and audits the entries against other tables. Debit is a Credit of the negative amount behind a
 * balance check, so both end in one inserted row.
 */
#include "sandbox/backend/ledger.h"

#include "sandbox/backend/refusal.h"
#include "sandbox/state/world.h"

namespace tandor::sandbox {
namespace {

/// A query for the ids of the records that break a rule.
struct AuditRule {
    const char* complaint;
    // Has to give its result a column called id, since AuditLedger reads that name whatever the
    // table calls it.
    Sql offenders;
};

// Each query selects offenders, so no rows means that the rule holds. In the pod rule the
// comparison with claimedAt counts as 1 or 0: a claimed pod needs exactly one credit and an
// unclaimed one none, so a claimed pod with two credits gives 1 != 2 and is reported.
constexpr AuditRule AUDIT_RULES[] = {
    {"negative balance", "SELECT playerId AS id FROM ledger GROUP BY playerId HAVING SUM(amount) < 0"},
    {"payment without its debit",
     "SELECT id FROM payments p WHERE NOT EXISTS (SELECT 1 FROM ledger l WHERE reason = 'entry_fee' "
     "AND reference = p.id AND l.playerId = p.playerId AND amount = -p.fee)"},
    {"debit without its payment",
     "SELECT reference AS id FROM ledger WHERE reason = 'entry_fee' AND reference NOT IN (SELECT id FROM payments)"},
    {"paid tournament without exactly one payment",
     "SELECT id FROM tournaments t WHERE fee > 0 AND (SELECT COUNT(*) FROM payments WHERE tournamentId = t.id) != 1"},
    {"pod whose claim and credit disagree",
     "SELECT id FROM receipts r WHERE (claimedAt != 0) != "
     "(SELECT COUNT(*) FROM ledger l WHERE reason = 'pod' AND reference = r.id AND l.playerId = r.playerId)"},
    {"bought pod without exactly one purchase",
     "SELECT id FROM receipts r WHERE cause = 'purchase' AND (SELECT COUNT(*) FROM purchases WHERE receiptId = r.id) "
     "!= 1"},
    {"purchase closed without its pod", "SELECT id FROM purchases WHERE state = 'closed' AND receiptId = ''"},
};

}  // namespace

int64_t BalanceOf(World& world, const std::string& playerId) {
    return world.db.Number("SELECT SUM(amount) FROM ledger WHERE playerId = ?", {playerId});
}

void Credit(World& world, const std::string& playerId, int64_t amount, const std::string& reason,
            const std::string& reference) {
    world.db.Run("INSERT INTO ledger VALUES (?, ?, ?, ?)", {playerId, amount, reason, reference});
}

void Debit(World& world, const std::string& playerId, int64_t amount, const std::string& reason,
           const std::string& reference) {
    // Credit checks no balance, so this has to come first. A balance of 50 covers a debit of 50
    // and leaves 0.
    Require(BalanceOf(world, playerId) >= amount, ErrorCode::TooFewTokens, "You do not have enough GLIM$.");
    Credit(world, playerId, -amount, reason, reference);
}

std::vector<std::string> AuditLedger(World& world) {
    std::vector<std::string> complaints;
    for (const AuditRule& rule : AUDIT_RULES) {
        // A record that breaks several rules gets a line for each of them.
        for (const Row& row : world.db.All(rule.offenders)) {
            complaints.push_back(std::string{rule.complaint} + ": " + row.Text("id"));
        }
    }
    return complaints;
}

}  // namespace tandor::sandbox
