/*
 * Plays the wallet platform's sign-in, in which a client proves itself with a verifier whose
 * digest it sent beforehand. Authorize stores that challenge, a person picks an account on the
 * approval page, and ExchangeVerifier trades the verifier for tokens. The approvals row carries
 * the progress: an empty userId means undecided and a filled one approved. Denial and exchange
 * delete the row.
 */
#include "platform/base/crypto.h"
#include "sandbox/routes.h"
#include "sandbox/services/local_accounts.h"
#include "sandbox/services/pages.h"

namespace tandor::sandbox {
namespace {

// Shared by the link that Authorize hands out and the two approval routes, so that they stay in
// step.
const std::string APPROVAL_PATH = "/wallet-platform/approval/";

Response Authorize(World& world, const Request& request, const std::string&) {
    const Json body = BodyOf(request);
    const Fields fields{body};
    if (!SecretsEqual(fields.Text("clientId"), world.secrets.walletPlatformClientId)) {
        throw HttpError(401, "The client id is not valid.");
    }
    // The list must hold exactly this one scope; an empty list or an additional scope is refused.
    if (fields.Texts("scopes") != std::vector<std::string>{"identify"}) throw HttpError(400, "The scope is not known.");

    const std::string id = RandomLetters(24);
    // Expired rows are cleared whenever a new sign-in starts. The lookups ask for a later expiry
    // than now, so a row is already over in its very last second: made at 1000 with a life of 300,
    // it works up to 1299.
    world.db.Run("DELETE FROM approvals WHERE expiresAt <= ?", {world.now});
    // The userId is not given, so the schema's default for it must be the empty string, by which
    // RequireUndecided recognises an open sign-in.
    world.db.Run("INSERT INTO approvals (id, challenge, expiresAt) VALUES (?, ?, ?)",
                 {id, fields.FilledText("codeChallenge"), world.now + world.Rule("approvalLifeSeconds")});
    return JsonResponse(Json::Object({{"approvalUrl", world.url + APPROVAL_PATH + id}}));
}

// Runs for the page and again for the decision, because the sign-in may expire or be decided in
// another tab in between. Unknown, expired and decided ids all get the same answer.
void RequireUndecided(World& world, const std::string& id) {
    if (!world.db.First("SELECT 1 FROM approvals WHERE id = ? AND userId = '' AND expiresAt > ?", {id, world.now})) {
        throw HttpError(404, "This sign-in is over. Start a new one in the game.");
    }
}

Response ShowApproval(World& world, const Request&, const std::string& id) {
    RequireUndecided(world, id);
    // The form names no action, so the browser posts it to the page's own address, where Decide is
    // routed. The pressed button supplies the body, such as "approve=local-2".
    std::string form = R"(<p>Tandor asks to see your name and wallet address.</p><form method="post">)";
    for (const LocalAccount& account : AllLocalAccounts(world)) {
        form += R"(<button name="approve" value=")" + account.userId + R"(">Approve as )" + EscapeHtml(account.name) +
                "</button>";
    }
    return Page("Sign in", form + R"(<button name="deny" class="secondary">Deny</button></form>)");
}

Response Decide(World& world, const Request& request, const std::string& id) {
    constexpr std::string_view APPROVE = "approve=";
    RequireUndecided(world, id);
    // Whatever does not start with "approve=" counts as a denial, even an empty body.
    if (!request.body.starts_with(APPROVE)) {
        world.db.Run("DELETE FROM approvals WHERE id = ?", {id});
        return Page("Denied", "<p>The game has not been signed in.</p>");
    }
    // The id is used without URL decoding, which works because ids like "local-2" hold only
    // characters that form encoding leaves alone. An unknown id gives a 404 and leaves the sign-in
    // undecided.
    const LocalAccount account = LocalAccountOf(world, request.body.substr(APPROVE.size()));
    world.db.Run("UPDATE approvals SET userId = ? WHERE id = ?", {account.userId, id});
    return Page("Approved", "<p>You can go back to the game.</p>");
}

// The refresh token is passed in because ExchangeVerifier issues a new one, while Refresh hands
// back the one it received.
Json Session(World& world, const std::string& userId, const std::string& refreshToken) {
    return Json::Object({
        {"bearerToken", world.IssueToken(TokenKind::PlatformBearer, userId)},
        {"refreshToken", refreshToken},
        {"userId", userId},
    });
}

/// The verifier is the code in Base64, and the challenge is the digest of the code itself.
Response ExchangeVerifier(World& world, const Request& request, const std::string&) {
    const Json body = BodyOf(request);
    const std::string code = FromBase64(Fields{body}.Text("verifier"), Base64Alphabet::UrlSafe).value_or("");
    // Challenges are compared as text, so the digest must be written in the same alphabet that the
    // client used. Before the approval this finds nothing and answers 403, but the row stays, so
    // the client can ask again.
    const std::optional<Row> approval =
        world.db.First("SELECT * FROM approvals WHERE challenge = ? AND userId != '' AND expiresAt > ?",
                       {ToBase64(Sha256(code), Base64Alphabet::UrlSafe), world.now});
    if (!approval) throw HttpError(403, "No sign-in has been approved for this verifier.");

    const std::string userId = approval->Text("userId");
    // Deleting the row makes an approval good for one exchange; the same verifier gets a 403 the
    // next time.
    world.db.Run("DELETE FROM approvals WHERE id = ?", {approval->Text("id")});
    return JsonResponse(Session(world, userId, world.IssueToken(TokenKind::PlatformRefresh, userId)));
}

/// The client keeps its first refresh token, so it does not rotate.
Response Refresh(World& world, const Request& request, const std::string&) {
    const Json body = BodyOf(request);
    const std::string token = Fields{body}.Text("refreshToken");
    return JsonResponse(Session(world, RequireToken(world, TokenKind::PlatformRefresh, token).userId, token));
}

Response GetWalletInfo(World& world, const Request& request, const std::string&) {
    constexpr std::string_view BEARER = "Bearer ";
    const std::string header = request.Header("authorization");
    const LocalAccount account =
        RequireToken(world, TokenKind::PlatformBearer, header.starts_with(BEARER) ? header.substr(BEARER.size()) : "");
    return JsonResponse(Json::Object(
        {{"accountPublicKey", account.PlatformAddress()}, {"email", account.Email()}, {"username", account.name}}));
}

}  // namespace

void AddWalletPlatformRoutes(Router& router) {
    router.Add({"platformAuthorize", "POST", "/wallet-platform/auth/signin_v2/authorize", Authorize});
    router.Add({"platformToken", "POST", "/wallet-platform/auth/signin_v2/token", ExchangeVerifier});
    router.Add({"platformRefresh", "POST", "/wallet-platform/auth/signin_v2/refresh", Refresh});
    router.Add({"platformWalletInfo", "POST", "/wallet-platform/sdk/v1/wallet/info", GetWalletInfo});
    router.Add({"platformApprovalPage", "GET", APPROVAL_PATH + "{0}", ShowApproval});
    router.Add({"platformDecision", "POST", APPROVAL_PATH + "{0}", Decide});
}

}  // namespace tandor::sandbox
