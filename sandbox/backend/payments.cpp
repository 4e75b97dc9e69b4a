/*
 * Charges players an arena's entry fee and reports on the payment. A kept wallet pays in one call,
 * while a player with a wallet of their own first asks for an unsigned transfer and then places it
 * signed. Both ways check the purchase with ArenaToPayFor and end in TakeEntryFee, which debits
 * the ledger and stores the payment row. That row counts as unused until a tournament id is
 * written to it.
 */
#include "sandbox/backend/payments.h"

#include "platform/base/crypto.h"
#include "sandbox/backend/api.h"
#include "sandbox/backend/ledger.h"
#include "sandbox/backend/tournaments.h"
#include "sandbox/backend/transfer.h"
#include "sandbox/routes.h"

namespace tandor::sandbox {
namespace {

/// Every way of paying starts here, so none can charge for what the player already has.
Arena ArenaToPayFor(const Call& call) {
    World& world = call.world;
    const std::string& playerId = call.player.id;
    Arena arena = OpenArenaOf(world, call.body.Text("arenaId"));
    // The order decides which refusal the player gets. With an unused payment and an empty balance
    // the answer is UnusedPayment, which the client acts on, and not TooFewTokens.
    Require(!arena.IsFree(), ErrorCode::NotAllowed, "This arena has no entry fee.");
    Require(!FindUnusedPayment(world, playerId, arena.id), ErrorCode::UnusedPayment,
            "You have an unused payment for this arena.");
    Require(!FindRunningTournament(world, playerId, arena.id), ErrorCode::TournamentRunning,
            "You have already paid for your tournament in this arena. Open the arena again to play it.");
    Require(BalanceOf(world, playerId) >= arena.fee, ErrorCode::TooFewTokens, "You do not have enough GLIM$.");
    return arena;
}

// True admits only players of WALLET_PROVIDER and false only the others, so each player has one
// way to pay.
void RequireOwnKey(const Call& call, bool expected) {
    Require((call.player.provider == WALLET_PROVIDER) == expected, ErrorCode::NotAllowed,
            "Your wallet cannot pay in this way.");
}

Json GetPayment(Call& call) {
    const Arena arena = ArenaOf(call.world, call.body.Text("arenaId"));
    const Row payment = Found(FindUnusedPayment(call.world, call.player.id, arena.id), ErrorCode::NoPayment,
                              "You have no payment for this arena.");
    const Json order = Json::Object({
        {"arenaId", arena.id},
        {"deckId", payment.Text("deckId")},
        {"transactionId", payment.Text("id")},
        {"createdAt", payment.Integer("createdAt")},
    });
    // The status is worked out on reading and never stored. If payments settle after 5 seconds,
    // one made at 1000 is pending at 1004 and confirmed from 1005 on.
    return Json::Object(
        {{"status", call.world.now >= payment.Integer("settlesAt") ? "confirmed" : "pending"}, {"order", order}});
}

Json PayFromKeptWallet(Call& call) {
    RequireOwnKey(call, false);
    const std::string deckId = ReadDeckChoice(call.body);
    return Json::Object({{"transactionId", TakeEntryFee(call.world, call.player.id, ArenaToPayFor(call), deckId)}});
}

/// Costs nothing, so a transaction that the player then rejects needs no undoing.
Json PrepareTransaction(Call& call) {
    RequireOwnKey(call, true);
    const Arena arena = ArenaToPayFor(call);
    const std::string message = TransferMessage(call.player.walletAddress, TreasuryAddress(), arena.fee);
    // Keeps the exact message, since PlaceTransaction accepts only these bytes, signed, for the
    // same player and arena.
    call.world.db.Run("REPLACE INTO preparedTransactions VALUES (?, ?, ?)", {call.player.id, arena.id, ToHex(message)});

    const std::string bytes = UnsignedTransaction(message);
    Json numbers = Json::Array();
    // A char may be signed, so without the cast the byte 0xFF could be sent as -1 instead of 255.
    for (const char byte : bytes) numbers.Append(static_cast<uint8_t>(byte));
    return Json::Object({{"type", "transfer"}, {"txObject", Json::Object({{"type", "Buffer"}, {"data", numbers}})}});
}

Json PlaceTransaction(Call& call) {
    RequireOwnKey(call, true);
    // Checked again, because the balance or the payments may have changed since the transaction
    // was prepared.
    const Arena arena = ArenaToPayFor(call);
    const std::string message =
        Found(SignedMessage(call.body.Object("signedTxObject").Bytes("data"), call.player.walletAddress),
              ErrorCode::BadTransaction, "The transaction is not signed by your wallet.");
    // Deleting the row both checks the message and uses it up: placed twice, it deletes 1 row and
    // then 0. If a later step refuses, the refusal undoes the deletion too.
    const int used =
        call.world.db.Run("DELETE FROM preparedTransactions WHERE playerId = ? AND arenaId = ? AND message = ?",
                          {call.player.id, arena.id, ToHex(message)});
    Require(used == 1, ErrorCode::BadTransaction, "The transaction was not prepared here, or has been placed before.");
    return Json::Object(
        {{"transactionId", TakeEntryFee(call.world, call.player.id, arena, call.body.FilledText("deckId"))}});
}

}  // namespace

std::string TreasuryAddress() {
    return DrawAddress("treasury");
}

std::optional<Row> FindUnusedPayment(World& world, const std::string& playerId, const std::string& arenaId) {
    return world.db.First("SELECT * FROM payments WHERE playerId = ? AND arenaId = ? AND tournamentId = ''",
                          {playerId, arenaId});
}

std::string TakeEntryFee(World& world, const std::string& playerId, const Arena& arena, const std::string& deckId) {
    // One id names both the ledger entry and the payment. Nothing here looks for an earlier unused
    // payment, so the caller has to rule that out first.
    std::string id = world.NewId("payment");
    Debit(world, playerId, arena.fee, "entry_fee", id);
    world.db.Run(
        "INSERT INTO payments (id, playerId, arenaId, deckId, fee, createdAt, settlesAt) VALUES (?, ?, ?, ?, ?, ?, ?)",
        {id, playerId, arena.id, deckId, arena.fee, world.now, world.now + world.Rule("paymentSettlesAfterSeconds")});
    return id;
}

void AddPaymentOperations(Api& api) {
    api.Post("getPaymentEndPoint", Access::PlayerAndWallet, GetPayment);
    api.Post("payWithTandorWalletEndPoint", Access::PlayerAndWallet, PayFromKeptWallet);
    api.Post("generateTxEndPoint", Access::PlayerAndWallet, PrepareTransaction);
    api.Post("placeTxEndPoint", Access::PlayerAndWallet, PlaceTransaction);
}

}  // namespace tandor::sandbox
