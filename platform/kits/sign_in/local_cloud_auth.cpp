/*
 * Signs a user in by posting a social credential to a local server and keeping the resulting
 * session in the protected store. No session is cached in memory: CurrentUser, IdToken and
 * Reauthenticate each read the store afresh. Every new session passes through Exchange and then
 * Store, which also announces the token.
 */
#include "platform/kits/sign_in/local_cloud_auth.h"

#include "platform/base/json.h"
#include "platform/engine/http/web_address.h"
#include "platform/engine/storage/protected_store.h"

namespace tandor {

LocalCloudAuth::LocalCloudAuth(const std::string& url, const CloudAppOptions& options)
    : _service(url),
      _hasAddress(WebAddress::Parse(url).has_value()),
      _sessionKey("LocalCloudAuth.User-" + options.projectId) {}

Task<CloudDependencyStatus> LocalCloudAuth::CheckAndFixDependencies() {
    co_return _hasAddress ? CloudDependencyStatus::Available : CloudDependencyStatus::Unavailable;
}

std::optional<SocialAccount> LocalCloudAuth::CurrentUser() const {
    return Stored();
}

Task<SocialAccount> LocalCloudAuth::SignInWithCredential(CloudCredential credential) {
    const Session session = co_await Exchange(credential);
    Store(session);
    // Raised after Store, so listeners find the new user in CurrentUser. IdTokenChanged has
    // already been raised by then.
    StateChanged.Raise();
    co_return session;
}

Task<std::string> LocalCloudAuth::IdToken(bool forceRefresh) {
    // The saved credential is exchanged again and the renewed session stored, so the line below
    // reads the new token.
    if (forceRefresh) co_await Reauthenticate(RequireStored().credential);
    co_return RequireStored().idToken;
}

Task<> LocalCloudAuth::Reauthenticate(CloudCredential credential) {
    const Session session = co_await Exchange(credential);
    // Checked before Store, so a credential of another user leaves the saved session as it was. It
    // also throws when nobody is signed in.
    if (session.userId != RequireStored().userId) throw std::runtime_error("The credential is another user's.");
    Store(session);
}

Task<LocalCloudAuth::Session> LocalCloudAuth::Exchange(CloudCredential credential) {
    auto session = FromJson<Session>(co_await _service.Post("sign-in", ToJson(credential)));
    if (session.idToken.empty()) throw std::runtime_error("The cloud service gave no id token.");
    // Kept with the session because a forced refresh in IdToken has no other source for it.
    session.credential = credential;
    co_return session;
}

std::optional<LocalCloudAuth::Session> LocalCloudAuth::Stored() const {
    try {
        // A missing entry is read as the JSON text null, which gives no session. An entry that
        // cannot be parsed counts as signed out too.
        return ReadJson<std::optional<Session>>(ProtectedStore::Get(_sessionKey).value_or("null"));
    } catch (const JsonError&) {
        return std::nullopt;
    }
}

LocalCloudAuth::Session LocalCloudAuth::RequireStored() const {
    std::optional<Session> session = Stored();
    if (!session) throw std::runtime_error("No cloud user is signed in.");
    return std::move(*session);
}

void LocalCloudAuth::Store(const Session& session) {
    ProtectedStore::Set(_sessionKey, WriteJson(session));
    IdTokenChanged.Raise();
}

}  // namespace tandor
