/*
 * Keeps the local players in a table and runs the sign-in on top of them. Picking an account gives
 * two social tokens, and both are needed to get a cloud token. A token stands for a userId, which
 * RequireToken turns back into an account for any route that needs one.
 */
#include "sandbox/services/local_accounts.h"

#include "sandbox/backend/accounts.h"
#include "sandbox/routes.h"

namespace tandor::sandbox {
namespace {

Json Describe(const LocalAccount& account) {
    return Json::Object({{"userId", account.userId}, {"displayName", account.name}, {"email", account.Email()}});
}

Response ListAccounts(World& world, const Request&, const std::string&) {
    Json accounts = Json::Array();
    for (const LocalAccount& account : AllLocalAccounts(world)) accounts.Append(Describe(account));
    return JsonResponse(Json::Object({{"accounts", accounts}}));
}

Response NewAccount(World& world, const Request&, const std::string&) {
    return JsonResponse(Describe(AddLocalAccount(world)));
}

Response SignInSocially(World& world, const Request& request, const std::string&) {
    const Json body = BodyOf(request);
    // The account is looked up before any token is issued, so an unknown userId ends in a 404 with
    // nothing handed out.
    const LocalAccount account = LocalAccountOf(world, Fields{body}.Text("userId"));
    Json user = Describe(account);
    user.Set("idToken", world.IssueToken(TokenKind::SocialId, account.userId));
    user.Set("authCode", world.IssueToken(TokenKind::SocialAuthCode, account.userId));
    return JsonResponse(user);
}

/// Trades the two social tokens for the cloud token that the backend accepts.
Response SignInToCloud(World& world, const Request& request, const std::string&) {
    const Json body = BodyOf(request);
    const LocalAccount account = RequireToken(world, TokenKind::SocialId, Fields{body}.Text("idToken"));
    // Both tokens must name the same account. A code without a subject gives an empty optional,
    // which equals no userId, so it gets this 401 too.
    if (world.SubjectOf(TokenKind::SocialAuthCode, Fields{body}.Text("authCode")) != account.userId) {
        throw HttpError(401, "The auth code does not belong to the token.");
    }
    Json user = Describe(account);
    user.Set("idToken", world.IssueToken(TokenKind::CloudId, account.userId));
    return JsonResponse(user);
}

}  // namespace

std::string LocalAccount::PlatformAddress() const {
    // The address is computed from the userId and has no column of its own, so a change to this
    // text would change the wallet of existing accounts.
    return DrawAddress("platform" + userId);
}

// With three names in the seed and one row in the table, this adds two accounts; with three or
// more rows it adds none. The loop ends because AddLocalAccount inserts a row each time.
void SeedLocalAccounts(World& world) {
    while (AllLocalAccounts(world).size() < world.Seed("/rules/localAccounts").Items().size()) AddLocalAccount(world);
}

LocalAccount AddLocalAccount(World& world) {
    const int64_t number = world.Count("localAccount");
    const Json& names = world.Seed("/rules/localAccounts");
    // The fields are filled by position, here and wherever else a LocalAccount is built, so their
    // order in the struct must stay userId, then name. The table's columns must keep that order
    // too.
    LocalAccount account{"local-" + std::to_string(number), "Player " + std::to_string(number)};
    // Numbers count from one and the list from zero: account 2 takes the name at index 1. Accounts
    // past the end of the list keep "Player" and their number.
    if (number <= std::ssize(names.Items())) account.name = TextOf(names.At(number - 1));
    world.db.Run("INSERT INTO localAccounts VALUES (?, ?)", {account.userId, account.name});
    return account;
}

std::vector<LocalAccount> AllLocalAccounts(World& world) {
    std::vector<LocalAccount> accounts;
    for (const Row& row : world.db.All("SELECT * FROM localAccounts ORDER BY rowid")) {
        accounts.push_back({row.Text("userId"), row.Text("name")});
    }
    return accounts;
}

LocalAccount LocalAccountOf(World& world, const std::string& userId) {
    const std::optional<Row> row = world.db.First("SELECT name FROM localAccounts WHERE userId = ?", {userId});
    if (!row) throw HttpError(404, "There is no such local account.");
    return {userId, row->Text("name")};
}

// Only a token without a subject gives an empty result. If the subject has no row in the table,
// the 404 of LocalAccountOf comes through instead.
std::optional<LocalAccount> LocalAccountOfToken(World& world, TokenKind kind, const std::string& token) {
    const std::optional<std::string> userId = world.SubjectOf(kind, token);
    return userId ? std::optional{LocalAccountOf(world, *userId)} : std::nullopt;
}

LocalAccount RequireToken(World& world, TokenKind kind, const std::string& token) {
    std::optional<LocalAccount> account = LocalAccountOfToken(world, kind, token);
    if (!account) throw HttpError(401, "The token is not valid.");
    return std::move(*account);
}

void AddLocalAccountRoutes(Router& router) {
    router.Add({"socialAccounts", "GET", "/social/accounts", ListAccounts});
    router.Add({"socialNewAccount", "POST", "/social/accounts", NewAccount});
    router.Add({"socialSignIn", "POST", "/social/sign-in", SignInSocially});
    router.Add({"cloudSignIn", "POST", "/cloud/sign-in", SignInToCloud});
}

}  // namespace tandor::sandbox
