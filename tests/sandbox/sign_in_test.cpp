/*
 * Tests the ways to get a session (social account, platform approval, wallet signature and ghost
 * key) and then paying an arena's fee with the player's own wallet. Attempt posts the credentials,
 * IsRejected recognises a refusal, and Enter turns an accepted reply into a player that Ok,
 * Refused and Call can use. Nonces, approved sessions and prepared transactions each work once,
 * and box.Advance moves the clock they depend on, so the steps within a test cannot be reordered
 * freely.
 */
#include "platform/base/base58.h"
#include "tests/sandbox/sandbox_test.h"

namespace tandor::test {
namespace {

class SignIn : public SandboxTest {
protected:
    // The same userId fills every identity field and the header, so the claims never contradict
    // each other and the signature decides. It must hold a string, because converting any other
    // JSON type for the header throws.
    Response Attempt(const char* provider, const char* verifier, const Json& signature, const Json& userId) {
        const Json body = {{"signature", signature},       {"authProvider", provider},
                           {"authProviderUserId", userId}, {"authProviderWalletAddress", userId},
                           {"verifier", verifier},         {"verifierUserId", userId}};
        return Send("signInEndPoint", body, {{"x-tnd-pubkey", userId}});
    }

    // A refusal is an envelope with status 200, so the missing cookie is checked too: an error
    // that still handed out a session must not pass.
    static bool IsRejected(const Response& response) {
        return Read(response).at("errorCode") == ErrorCode::BadCredentials && response.setCookie.empty();
    }

    /// Goes on from a sign-in as the client does.
    SandboxPlayer Enter(const Response& response) {
        // Only the name=value part before the first ";" goes back to the server; the rest is
        // attributes of the cookie.
        SandboxPlayer player{.walletAddress = Read(response).at("data").at("walletAddress"),
                             .cookie = response.setCookie.substr(0, response.setCookie.find(';'))};
        // The id is not known yet, so this call goes out with an empty playerId. It has to come
        // before the login, which sends the id.
        player.id = Ok(player, "getAccountInfoEndPoint").at("playerId");
        EXPECT_EQ(Ok(player, "playerLoginEndPoint", {{"platform", "android"}}).at("playerId"), player.id);
        return player;
    }

    // Each call asks for a new nonce for walletAddress, whichever key signs it. The signed text is
    // the nonce and its issue time joined by ":".
    std::string SignedNonce(const std::string& key) {
        Json data = Read(Send("nonceEndPoint", Json::object(), {{"x-tnd-pubkey", walletAddress}}))["data"];
        return ToBase64(SignEd25519(key, data["nonce"].get<std::string>() + ":" + data["issuedAt"].get<std::string>()));
    }

    // A SHA-256 hash has the 32 bytes that an Ed25519 private key needs, and a fixed phrase gives
    // the same key on every run. walletAddress must stay below walletKey, as members are
    // initialised in the order they are declared.
    const std::string walletKey = Sha256("own key");
    const std::string otherKey = Sha256("other key");
    const std::string walletAddress = ToBase58(Ed25519PublicKey(walletKey));
};

TEST_F(SignIn, ASocialAccountIsCreatedOnceAndKeepsItsLastProposedHandle) {
    Json social = Read(Send("socialSignIn", {{"userId", "local-3"}}));
    Json cloud = Read(Send("cloudSignIn", social));
    // The first token only serves to get the second one, and the second is good only for the user
    // it was issued to.
    EXPECT_TRUE(IsRejected(Attempt("firebase", "Google", social["idToken"], "local-3")));
    EXPECT_TRUE(IsRejected(Attempt("firebase", "Google", cloud["idToken"], "local-1")));

    const SandboxPlayer player = Enter(Attempt("firebase", "Google", cloud["idToken"], "local-3"));
    // There is nothing to accept before a handle has been proposed. Proposals alone leave the
    // profile's handle empty, and accepting takes the latest.
    EXPECT_EQ(Refused(player, "acceptHandleEndPoint"), ErrorCode::NotFound);
    const Json first = Ok(player, "generatePlayerHandle")["playerHandle"];
    const Json second = Ok(player, "generatePlayerHandle")["playerHandle"];
    EXPECT_NE(first, second);
    EXPECT_EQ(Ok(player, "getProfileEndPoint")["playerHandle"], "");
    Ok(player, "acceptHandleEndPoint");

    box.Restart();
    // The old cookie must still work after the restart.
    Ok(player, "validateSessionToken");
    const SandboxPlayer again = Enter(Attempt("firebase", "Google", cloud["idToken"], "local-3"));
    EXPECT_EQ(Ok(again, "getProfileEndPoint")["playerHandle"], second);
    // Signing in again finds the same account, so the welcome sum is not paid twice.
    EXPECT_EQ(box.Balance(again.id), WELCOME_GLIMS);
}

TEST_F(SignIn, ThePlatformGivesASessionOnlyForTheApprovedVerifier) {
    const auto urlSafe = [](const std::string& bytes) { return ToBase64(bytes, Base64Alphabet::UrlSafe); };
    // The challenge is the hash of the raw code, while poll later sends the code itself in
    // URL-safe base64. The server can match the two only by decoding the verifier before hashing
    // it.
    const auto authorize = [&](const std::string& clientId, const char* code) {
        return Send("platformAuthorize",
                    {{"clientId", clientId}, {"codeChallenge", urlSafe(Sha256(code))}, {"scopes", {"identify"}}});
    };
    const auto poll = [&](const char* code) { return Send("platformToken", {{"verifier", urlSafe(code)}}); };
    EXPECT_EQ(authorize("guess", "CODE").status, 401);
    // std::nullopt answers the request with a denial.
    box.AnswerApproval(Read(authorize(box.Setting("FractalClientId"), "DENIED"))["approvalUrl"], std::nullopt);
    const std::string page = Read(authorize(box.Setting("FractalClientId"), "CODE"))["approvalUrl"];
    EXPECT_THAT(Get(page.substr(box.Url().size())).body, testing::HasSubstr("Approve as Alex"));
    EXPECT_EQ(poll("CODE").status, 403);

    box.AnswerApproval(page);
    // Approving one request must not release the other, which was denied.
    EXPECT_EQ(poll("DENIED").status, 403);
    Json session = Read(poll("CODE"));
    // An approved session is handed out once.
    EXPECT_EQ(poll("CODE").status, 403);

    // Refreshing twice with the same session shows that a refresh does not use it up.
    Read(Send("platformRefresh", session));
    const std::string bearer = Read(Send("platformRefresh", session))["bearerToken"];
    Json info = Read(Send("platformWalletInfo", Json::object(), {{"Authorization", "Bearer " + bearer}}));
    // The token is genuine but belongs to another account than Ann's.
    EXPECT_TRUE(IsRejected(Attempt("fractal", "Google", bearer, ann.walletAddress)));
    EXPECT_EQ(info["accountPublicKey"],
              Enter(Attempt("fractal", "Google", bearer, info["accountPublicKey"])).walletAddress);
}

TEST_F(SignIn, AWalletSignsAFreshNonceOnceAndAGhostNeedsTheKey) {
    // The nonce was issued for walletAddress but signed with a different key.
    EXPECT_TRUE(IsRejected(Attempt("wallet", "wallet", SignedNonce(otherKey), walletAddress)));
    const std::string stale = SignedNonce(walletKey);
    // The nonce is properly signed, so its age alone gets it refused.
    box.Advance(300);
    EXPECT_TRUE(IsRejected(Attempt("wallet", "wallet", stale, walletAddress)));
    const std::string fresh = SignedNonce(walletKey);
    Enter(Attempt("wallet", "wallet", fresh, walletAddress));
    // The same signature worked a moment ago, so it is refused for being used again.
    EXPECT_TRUE(IsRejected(Attempt("wallet", "wallet", fresh, walletAddress)));

    // A ghost sends the key itself in place of a signature. Unlike a social account, it has a
    // handle from the start.
    EXPECT_TRUE(IsRejected(Attempt("tandor", "ghost-api-key", "", "ghost-1")));
    const SandboxPlayer ghost = Enter(Attempt("tandor", "ghost-api-key", box.Setting("GhostApiKey"), "ghost-1"));
    EXPECT_NE(Ok(ghost, "getProfileEndPoint")["playerHandle"], "");
}

TEST_F(SignIn, AWalletPaysOnlyByThePreparedTransactionSignedAndPlacedOnce) {
    const SandboxPlayer player = Enter(Attempt("wallet", "wallet", SignedNonce(walletKey), walletAddress));
    const Json entry = {{"arenaId", PAID_ARENA}, {"deckId", "alpha"}, {"deckSetup", {"nitro"}}};
    const std::vector<uint8_t> prepared = Ok(player, "generateTxEndPoint", entry)["txObject"]["data"];
    // The transaction is one byte, a signature of 64 bytes and then the message, so the message
    // starts at offset 65. placing() puts the same layout together again around a real signature.
    const std::string message{prepared.begin() + 1 + ED25519_SIGNATURE_BYTES, prepared.end()};
    const auto placing = [&](const std::string& key, const std::string& signedMessage) {
        const std::string bytes = '\1' + SignEd25519(key, signedMessage) + signedMessage;
        Json body = entry;
        body["signedTxObject"]["data"] = std::vector<uint8_t>(bytes.begin(), bytes.end());
        return body;
    };
    EXPECT_EQ(Refused(player, "payWithTandorWalletEndPoint", entry), ErrorCode::NotAllowed);
    // A wrong signer, then a valid signature over a message one byte longer than the prepared one.
    // Neither may take money or spoil the prepared transaction, which is still accepted below.
    EXPECT_EQ(Refused(player, "placeTxEndPoint", placing(otherKey, message)), ErrorCode::BadTransaction);
    EXPECT_EQ(Refused(player, "placeTxEndPoint", placing(walletKey, message + "x")), ErrorCode::BadTransaction);
    EXPECT_EQ(box.Balance(player.id), WELCOME_GLIMS);

    Json paid = Ok(player, "placeTxEndPoint", placing(walletKey, message));
    // Once the entry is paid, no second transaction is prepared for it.
    EXPECT_EQ(Call(player, "generateTxEndPoint", entry)["errorCode"], 109);
    box.Advance(1);
    // The tournament is created from the payment's reply together with the entry, whose values win
    // where both have a field.
    paid.update(entry);
    Ok(player, "quitTournamentEndPoint", Ok(player, "createTournamentEndPoint", paid));
    // A placed transaction stays used even after its tournament has been quit.
    EXPECT_EQ(Refused(player, "placeTxEndPoint", placing(walletKey, message)), ErrorCode::BadTransaction);
    // 500 - 50 leaves 450: the fee was taken once, and quitting does not return it.
    EXPECT_EQ(box.Balance(player.id), WELCOME_GLIMS - FEE);
}

}  // namespace
}  // namespace tandor::test
