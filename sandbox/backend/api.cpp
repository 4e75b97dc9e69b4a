/*
 * Registers each operation as a route whose handler parses the body, builds a `Call` and hands it
 * to `Perform`. That checks the caller, runs the operation in a transaction and wraps its data, or
 * the refusal it threw, in one envelope.
 */
#include "sandbox/backend/api.h"

namespace tandor::sandbox {
namespace {

Account Authenticate(World& world, const Request& request) {
    const std::string cookie = request.Header("cookie");
    Require(cookie.starts_with(SESSION_COOKIE), ErrorCode::NotSignedIn, "The request has no session cookie.");
    // All that follows the prefix is taken as the token, so the header is expected to hold this
    // cookie alone.
    const std::string token = cookie.substr(std::string_view{SESSION_COOKIE}.size());
    const std::string playerId =
        Found(world.SubjectOf(TokenKind::Session, token), ErrorCode::NotSignedIn, "The session is not valid.");
    return AccountOf(world, playerId);
}

// Compares what the request claims with the account behind the cookie, so `call.player` must be
// filled first. `Access::Session` gets only the public key check.
void CheckIdentity(const Call& call, Access access) {
    const auto requireOwn = [](bool isOwn, const std::string& what) {
        Require(isOwn, ErrorCode::WrongPlayer, what + " is not that of the session.");
    };
    const std::string publicKey = call.request.Header("x-tnd-pubkey");
    // The header is optional: an empty key passes, but one that is given must be the player's
    // wallet address.
    requireOwn(publicKey.empty() || publicKey == call.player.walletAddress, "The public key");
    if (access == Access::Player || access == Access::PlayerAndWallet) {
        requireOwn(call.body.Text("playerId") == call.player.id, "The player id");
    }
    if (access == Access::Wallet || access == Access::PlayerAndWallet) {
        requireOwn(call.body.Text("walletAddress") == call.player.walletAddress, "The wallet address");
    }
}

// The code goes into the body and also onto the response object, so code that handles the response
// needn't parse the JSON.
Response Envelope(int errorCode, const std::string& description, const Json& data) {
    Response response =
        JsonResponse(Json::Object({{"errorCode", errorCode}, {"description", description}, {"data", data}}));
    response.errorCode = errorCode;
    return response;
}

Response Perform(Call& call, Access access, Api::Operation operation) {
    try {
        if (access != Access::Public) {
            call.player = Authenticate(call.world, call.request);
            CheckIdentity(call, access);
        }
        Json data;
        // A `Refusal` thrown by the operation leaves through the transaction before the catch
        // below turns it into an envelope. Other exception types are not caught here.
        call.world.db.Transaction([&] { data = operation(call); });
        Response response = Envelope(0, "", data);
        // Copied only on success, so a refused operation sets no cookie even if it had filled the
        // field.
        response.setCookie = call.setCookie;
        return response;
    } catch (const Refusal& refusal) {
        return Envelope(static_cast<int>(refusal.code), refusal.what(), nullptr);
    }
}

}  // namespace

void Api::Get(const char* name, Access access, Operation operation) {
    Add(name, "GET", PathOf(name), access, operation);
}

void Api::Post(const char* name, Access access, Operation operation) {
    Add(name, "POST", PathOf(name), access, operation);
}

void Api::Add(const char* name, const char* method, const std::string& path, Access access, Operation operation) {
    // Captures by value, because the router calls the handler after `Add` has returned.
    const auto handle = [access, operation](World& world, const Request& request, const std::string& argument) {
        const Json body = BodyOf(request);
        Call call{world, request, Fields{body}, argument};
        return Perform(call, access, operation);
    };
    _router.Add({name, method, "/api/" + path, handle});
}

std::string Api::PathOf(const char* name) const {
    const Json* path = _endpoints.Find(name);
    // Thrown while routes are being registered, so a missing or non-text path shows up before a
    // request needs it.
    if (!path || !path->IsText()) throw std::runtime_error(std::string{"endpoints.json has no path for "} + name);
    return TextOf(*path);
}

}  // namespace tandor::sandbox
