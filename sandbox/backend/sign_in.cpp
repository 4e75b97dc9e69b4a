/*
 * Signs players in and tells clients who they are. SignIn passes the request to Verify, which
 * picks a checker from PROVIDERS; the checker throws or returns an Identity, and that identity
 * finds or creates the account behind the session cookie. A wallet must call IssueNonce first,
 * because its checker verifies a signature over the text kept in the nonces table. The remaining
 * operations start from the player already attached to the call.
 */
#include "platform/base/base58.h"
#include "platform/base/crypto.h"
#include "sandbox/backend/api.h"
#include "sandbox/backend/ledger.h"
#include "sandbox/routes.h"
#include "sandbox/services/local_accounts.h"

namespace tandor::sandbox {
namespace {

void RequireProof(bool holds, const std::string& description) {
    Require(holds, ErrorCode::BadCredentials, description);
}

// The token arrives in the "signature" field, which carries a real signature for a wallet and the
// API key for a ghost.
LocalAccount OwnerOfToken(const Call& call, TokenKind kind) {
    return Found(LocalAccountOfToken(call.world, kind, call.body.Text("signature")), ErrorCode::BadCredentials,
                 "The token is not valid.");
}

// Both id fields of the request must repeat the id that the credential stands for: the account's
// user id for a social sign-in, the address for a platform or wallet sign-in.
void RequireUserIds(const Call& call, const std::string& userId) {
    RequireProof(call.body.Text("authProviderUserId") == userId && call.body.Text("verifierUserId") == userId,
                 "The user id is not that of the credential.");
}

Identity VerifySocial(const Call& call) {
    const LocalAccount owner = OwnerOfToken(call, TokenKind::CloudId);
    RequireUserIds(call, owner.userId);
    return {SOCIAL_PROVIDER, owner.userId, "", owner.Email()};
}

// The address is worked out from the token's owner, and the request only has to agree with it. A
// request therefore cannot choose a wallet for itself.
Identity VerifyPlatform(const Call& call) {
    const LocalAccount owner = OwnerOfToken(call, TokenKind::PlatformBearer);
    const std::string address = owner.PlatformAddress();
    RequireProof(call.body.Text("authProviderWalletAddress") == address, "The wallet is not that of the token.");
    RequireUserIds(call, address);
    return {PLATFORM_PROVIDER, address, address, owner.Email()};
}

// Proves that the caller holds the wallet's private key. The address is the public key in Base58,
// so the request's own address is enough to check the signature over the stored nonce text.
Identity VerifyWallet(const Call& call) {
    World& world = call.world;
    const std::string address = call.body.Text("authProviderWalletAddress");
    RequireUserIds(call, address);
    RequireProof(call.request.Header("x-tnd-pubkey") == address, "The public key header names another wallet.");

    // The comparison is strict: a nonce with expiresAt 1300 is still found at 1299 but no longer
    // at 1300.
    const Row nonce = Found(
        world.db.First("SELECT signText FROM nonces WHERE walletAddress = ? AND expiresAt > ?", {address, world.now}),
        ErrorCode::BadCredentials, "The nonce is unknown, used or too old.");
    // Text that does not decode becomes an empty string, here and for the address below, and goes
    // on to VerifyEd25519 like any other value.
    const std::string signature = FromBase64(call.body.Text("signature")).value_or("");
    RequireProof(VerifyEd25519(FromBase58(address).value_or(""), nonce.Text("signText"), signature),
                 "The signature is not valid.");
    // Removing the nonce after a good signature keeps the same signature from signing in twice. A
    // bad signature throws before this line and leaves the nonce to be tried again until it
    // expires.
    world.db.Run("DELETE FROM nonces WHERE walletAddress = ?", {address});
    return {WALLET_PROVIDER, address, address, ""};
}

// One API key serves whichever ghost id the request names, so authProviderUserId alone tells
// ghosts apart.
Identity VerifyGhost(const Call& call) {
    RequireProof(SecretsEqual(call.body.Text("signature"), call.world.secrets.ghostApiKey), "The key is not valid.");
    return {GHOST_PROVIDER, call.body.FilledText("authProviderUserId"), "", ""};
}

/// One kind of credential.
struct Provider {
    const char* name;
    const char* verifier;
    Identity (*verify)(const Call& call);
};

// Two rows share the verifier "Google", so the provider name has to decide between them. A new
// kind of credential needs a row here to be reachable.
constexpr Provider PROVIDERS[] = {
    {SOCIAL_PROVIDER, "Google", VerifySocial},
    {PLATFORM_PROVIDER, "Google", VerifyPlatform},
    {WALLET_PROVIDER, "wallet", VerifyWallet},
    {GHOST_PROVIDER, "ghost-api-key", VerifyGhost},
};

// Both names must match the same row. A known provider with another row's verifier is refused just
// like an unknown one.
Identity Verify(const Call& call) {
    for (const Provider& provider : PROVIDERS) {
        if (call.body.Text("authProvider") == provider.name && call.body.Text("verifier") == provider.verifier) {
            return provider.verify(call);
        }
    }
    throw Refusal(ErrorCode::BadCredentials, "The provider and verifier are not known.");
}

Json LoginData(const Account& account, bool justCreated) {
    return Json::Object({
        {"tandorUserId", account.userId},
        {"walletAddress", account.walletAddress},
        {"walletType", account.WalletType()},
        {"justCreated", justCreated},
    });
}

Json IssueNonce(Call& call) {
    World& world = call.world;
    const std::string address = call.request.Header("x-tnd-pubkey");
    // A key that does not decode has size 0 here, so this one check refuses both bad Base58 and a
    // wrong length.
    RequireProof(FromBase58(address).value_or("").size() == ED25519_KEY_BYTES, "The public key is not valid.");

    const std::string nonce = RandomLetters(24);
    const std::string issuedAt = std::to_string(world.now);
    // The stored text is the nonce, a colon and the issue time, and the wallet must sign exactly
    // that text. The reply gives the two parts separately, so the client joins them itself. At
    // time 1000 with a life of 300 seconds the text ends in ":1000" and expiresAt is 1300.
    world.db.Run("REPLACE INTO nonces VALUES (?, ?, ?)",
                 {address, nonce + ":" + issuedAt, world.now + world.Rule("nonceLifeSeconds")});
    return Json::Object({{"nonce", nonce}, {"issuedAt", issuedAt}});
}

Json SignIn(Call& call) {
    const Identity identity = Verify(call);
    // The lookup result is kept because it also answers justCreated: an empty one means that this
    // call made the account.
    const std::optional<Account> known = FindAccount(call.world, identity);
    const Account account = known ? *known : CreateAccount(call.world, identity);
    call.setCookie = SESSION_COOKIE + call.world.IssueToken(TokenKind::Session, account.id) + "; Path=/; HttpOnly";
    return LoginData(account, !known);
}

Json ValidateSession(Call& call) {
    return LoginData(call.player, false);
}

Json GetAccountInfo(Call& call) {
    const Account& player = call.player;
    return Json::Object({
        {"tandorUserId", player.userId},
        {"primaryWalletType", player.WalletType()},
        {"primaryWalletAddress", player.walletAddress},
        {"email", player.email},
        {"playerId", player.id},
        {"glimsBalance", BalanceOf(call.world, player.id)},
    });
}

Json LogPlayerIn(Call& call) {
    const Account& player = call.player;
    // The result is dropped, since nothing below depends on the platform.
    call.body.FilledText("platform");
    // The row matches only while hasLoggedIn is 0, so the number of changed rows is 1 at the first
    // login and 0 at later ones. Test and mark are one statement, which leaves no gap between them
    // for a second request.
    const int firstLogins =
        call.world.db.Run("UPDATE accounts SET hasLoggedIn = 1 WHERE playerId = ? AND NOT hasLoggedIn", {player.id});
    return Json::Object({
        {"playerId", player.id},
        {"walletAddress", player.walletAddress},
        {"entityId", player.entityId},
        {"newlyCreated", firstLogins == 1},
    });
}

}  // namespace

void AddSignInOperations(Api& api) {
    api.Post("nonceEndPoint", Access::Public, IssueNonce);
    api.Post("signInEndPoint", Access::Public, SignIn);
    api.Add("validateSessionToken", "POST", "auth/v4/validate-session-token", Access::Session, ValidateSession);
    api.Post("getAccountInfoEndPoint", Access::Wallet, GetAccountInfo);
    api.Post("playerLoginEndPoint", Access::Session, LogPlayerIn);
}

}  // namespace tandor::sandbox
