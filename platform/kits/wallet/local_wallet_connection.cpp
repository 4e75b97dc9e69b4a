/*
 * Signs on behalf of one locally stored Ed25519 key, asking the owner through the consent callback
 * before each signature. Login asks as well, then stores the account's address sealed under the
 * session password. Both signing methods meet in SignIfAllowed, which checks that stored session,
 * asks, and only then signs. The session is kept in the protected store and not in a member, so
 * Logout has only to delete it.
 */
#include "platform/kits/wallet/local_wallet_connection.h"

#include "platform/base/base58.h"
#include "platform/base/crypto.h"
#include "platform/engine/storage/protected_store.h"

namespace tandor {
namespace {

constexpr const char* PRIVATE_KEY_KEY = "LocalWallet.Key";
constexpr const char* SESSION_KEY = "LocalWallet.Session";

/// Made on first use. One that cannot be stored is never used, since its account would be lost with it.
std::string PrivateKey() {
    // A stored key that cannot be read as hex gives an empty string and not a new key, so the
    // entry is not overwritten.
    if (const auto stored = ProtectedStore::Get(PRIVATE_KEY_KEY)) return FromHex(*stored).value_or("");

    std::string key = SecureRandomBytes(ED25519_KEY_BYTES);
    if (!ProtectedStore::Set(PRIVATE_KEY_KEY, ToHex(key))) throw std::runtime_error("The wallet cannot store its key.");
    return key;
}

std::string Address() {
    return ToBase58(Ed25519PublicKey(PrivateKey()));
}

}  // namespace

Task<std::optional<WalletAccount>> LocalWalletConnection::Login() {
    if (!co_await Ask({.kind = WalletRequest::Kind::Connect})) co_return std::nullopt;
    // The sealed text is the address itself, which RequireSession later compares with that of the
    // present key.
    ProtectedStore::Set(SESSION_KEY, ToHex(SealSecretBox(Sha256(_options.sessionPassword), Address())));
    co_return WalletAccount{Address()};
}

void LocalWalletConnection::Logout() {
    ProtectedStore::Delete(SESSION_KEY);
}

Task<std::optional<std::string>> LocalWalletConnection::SignMessage(std::string message) {
    return SignIfAllowed({.kind = WalletRequest::Kind::SignMessage, .message = message}, message);
}

Task<std::optional<WalletTransaction>> LocalWalletConnection::SignTransaction(WalletTransaction transaction) {
    // The signature goes into the first place, and front() on an empty list is undefined.
    if (transaction.signatures.empty()) throw std::invalid_argument("The transaction has no signer.");

    const WalletRequest request{.kind = WalletRequest::Kind::SignTransaction, .amount = transaction.TransferAmount()};
    const std::optional<std::string> signature = co_await SignIfAllowed(request, transaction.message);
    if (!signature) co_return std::nullopt;

    // The payer signs first.
    transaction.signatures.front() = *signature;
    co_return transaction;
}

Task<bool> LocalWalletConnection::Ask(WalletRequest request) const {
    request.appUrl = _options.appMetadataUrl;
    request.address = Address();
    return _consent(std::move(request));
}

Task<std::optional<std::string>> LocalWalletConnection::SignIfAllowed(WalletRequest request, std::string bytes) {
    // Comes before the question, so the owner is not asked while logged out. A missing session
    // throws, whereas a refusal gives none.
    RequireSession();
    if (!co_await Ask(request)) co_return std::nullopt;
    co_return SignEd25519(PrivateKey(), bytes);
}

void LocalWalletConnection::RequireSession() const {
    const std::string box = FromHex(ProtectedStore::Get(SESSION_KEY).value_or("")).value_or("");
    if (OpenSecretBox(Sha256(_options.sessionPassword), box) != Address()) {
        throw std::runtime_error("The wallet is not connected.");
    }
}

}  // namespace tandor
