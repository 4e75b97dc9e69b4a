/*
 * Looks accounts up by player id or by sign-in identity, creates them, and draws handles and
 * addresses from a cause string. A creation inserts the row, gives the gifts, and then reads the
 * row back through `AccountOf`, so the caller also gets what the insert leaves to the database,
 * such as `number`.
 */
#include "sandbox/backend/accounts.h"

#include "platform/base/base58.h"
#include "platform/base/crypto.h"
#include "sandbox/backend/ledger.h"
#include "sandbox/backend/refusal.h"
#include "sandbox/backend/rewards.h"
#include "sandbox/state/world.h"

namespace tandor::sandbox {
namespace {

std::optional<Account> ReadAccount(const std::optional<Row>& row) {
    if (!row) return std::nullopt;
    return Account{
        .number = row->Integer("number"),
        .id = row->Text("playerId"),
        .userId = row->Text("userId"),
        .entityId = row->Text("entityId"),
        .provider = row->Text("provider"),
        .walletAddress = row->Text("walletAddress"),
        .email = row->Text("email"),
        .handle = row->Text("handle"),
    };
}

void GiveWelcomeGifts(World& world, const std::string& playerId) {
    Credit(world, playerId, world.Rule("newAccount/glims"), "welcome", playerId);
    for (const Json& pod : world.Seed("/rules/newAccount/pods").Items())
        GrantPod(world, playerId, TextOf(pod), "welcome");
}

}  // namespace

std::optional<Account> FindAccount(World& world, const std::string& playerId) {
    return ReadAccount(world.db.First("SELECT * FROM accounts WHERE playerId = ?", {playerId}));
}

std::optional<Account> FindAccount(World& world, const Identity& identity) {
    return ReadAccount(world.db.First("SELECT * FROM accounts WHERE provider = ? AND providerUserId = ?",
                                      {identity.provider, identity.providerUserId}));
}

// Turns an empty lookup into a `NotFound` refusal, so callers that need the account don't have to
// test an optional.
Account AccountOf(World& world, const std::string& playerId) {
    return Found(FindAccount(world, playerId), ErrorCode::NotFound, "There is no such player.");
}

Account CreateAccount(World& world, const Identity& identity) {
    const std::string id = world.NewId("player");
    const bool isGhost = identity.provider == GHOST_PROVIDER;
    // An identity that brings its own wallet keeps that address. Otherwise one is derived from the
    // new player id, which makes it differ from player to player.
    const std::string address = identity.walletAddress.empty() ? DrawAddress("wallet" + id) : identity.walletAddress;
    world.db.Run(
        "INSERT INTO accounts (playerId, userId, entityId, provider, providerUserId, walletAddress, email, handle) "
        "VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
        {id, world.NewId("user"), world.NewId("entity"), identity.provider, identity.providerUserId, address,
         identity.email, isGhost ? DrawHandle(world, id) : ""});
    // A ghost gets a drawn handle in the insert but no gifts, while any other account gets the
    // gifts and starts with an empty handle.
    if (!isGhost) GiveWelcomeGifts(world, id);
    return AccountOf(world, id);
}

std::string DrawHandle(const World& world, const std::string& cause) {
    // The list's name goes into the cause, so the first and second words are separate draws.
    const auto word = [&](const std::string& list) -> std::string {
        const Json& words = world.Seed("/handles/" + list);
        return TextOf(words.At(Draw(list + cause, std::ssize(words.Items()))));
    };
    // Adding 10 to a draw below 90 gives 10 to 99, so the number has two digits.
    return word("first") + word("second") + std::to_string(10 + Draw(cause, 90));
}

std::string DrawAddress(const std::string& cause) {
    return ToBase58(Sha256(cause));
}

}  // namespace tandor::sandbox
