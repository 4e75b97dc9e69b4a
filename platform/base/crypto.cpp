/*
 * Wraps libsodium's C functions so that callers pass and receive bytes as strings. Random bytes,
 * secret boxes and Ed25519 go through RequireSodium first, directly or through a helper, while
 * hashing and text encoding do not. Decoding and opening answer malformed input with an empty
 * optional, but sealing and signing throw for a key of the wrong length. Lengths are checked
 * before the calls that read a fixed number of bytes, because those take bare pointers.
 */
#include "platform/base/crypto.h"

#include <stdexcept>

#include <sodium.h>

namespace tandor {
namespace {

// The header states the size itself so that its users need not include sodium.h. This stops the
// build if the two ever differ.
static_assert(SECRET_BOX_KEY_BYTES == crypto_secretbox_KEYBYTES);

void RequireSodium() {
    // Runs once, even when several threads arrive together. sodium_init gives 1 when it was
    // already initialised, which counts as success. A failure is remembered, so later calls throw
    // too.
    static const bool ready = sodium_init() >= 0;
    if (!ready) throw std::runtime_error("The cryptography library could not be initialised");
}

// libsodium wants a valid pointer even for no bytes, which an empty view need not have.
const char* Chars(std::string_view text) {
    return text.empty() ? "" : text.data();
}

const unsigned char* In(std::string_view bytes) {
    return reinterpret_cast<const unsigned char*>(Chars(bytes));
}

// The string must already have its final size, since the C functions write into it without growing
// it.
unsigned char* Out(std::string& bytes) {
    return reinterpret_cast<unsigned char*>(bytes.data());
}

int Base64Variant(Base64Alphabet alphabet, bool padded) {
    if (alphabet == Base64Alphabet::UrlSafe) {
        return padded ? sodium_base64_VARIANT_URLSAFE : sodium_base64_VARIANT_URLSAFE_NO_PADDING;
    }
    return padded ? sodium_base64_VARIANT_ORIGINAL : sodium_base64_VARIANT_ORIGINAL_NO_PADDING;
}

/// The private key followed by its public key, as libsodium signs with it.
std::string ExpandEd25519Key(std::string_view privateKey) {
    RequireSodium();
    // libsodium reads exactly 32 bytes from the pointer, whatever the view's length, so a shorter
    // key would be read past its end.
    if (privateKey.size() != ED25519_KEY_BYTES) throw std::invalid_argument("An Ed25519 key has 32 bytes");
    // The call insists on a separate place for the public key, although the expanded key already
    // contains it.
    std::string publicKey(crypto_sign_PUBLICKEYBYTES, '\0');
    std::string expanded(crypto_sign_SECRETKEYBYTES, '\0');
    crypto_sign_seed_keypair(Out(publicKey), Out(expanded), In(privateKey));
    return expanded;
}

}  // namespace

std::string Sha256(std::string_view bytes) {
    std::string digest(crypto_hash_sha256_BYTES, '\0');
    crypto_hash_sha256(Out(digest), In(bytes), bytes.size());
    return digest;
}

std::string HmacSha256(std::string_view key, std::string_view bytes) {
    std::string digest(crypto_auth_hmacsha256_BYTES, '\0');
    // The init, update, final form takes a key of any length, where the one-shot function expects
    // exactly 32 bytes.
    crypto_auth_hmacsha256_state state;
    crypto_auth_hmacsha256_init(&state, In(key), key.size());
    crypto_auth_hmacsha256_update(&state, In(bytes), bytes.size());
    crypto_auth_hmacsha256_final(&state, Out(digest));
    return digest;
}

std::string ToBase64(std::string_view bytes, Base64Alphabet alphabet) {
    const int variant = Base64Variant(alphabet, alphabet == Base64Alphabet::Standard);
    // The library's length includes a closing zero byte, hence the - 1 here and the + 1 below,
    // where that zero lands on the string's own terminator. One byte in the standard alphabet
    // gives 5 - 1 = 4 characters.
    std::string text(sodium_base64_encoded_len(bytes.size(), variant) - 1, '\0');
    sodium_bin2base64(text.data(), text.size() + 1, In(bytes), bytes.size(), variant);
    return text;
}

std::optional<std::string> FromBase64(std::string_view text, Base64Alphabet alphabet) {
    // Decoded bytes are never more than the characters, so this is room enough. The real size is
    // set after decoding.
    std::string bytes(text.size(), '\0');
    std::size_t size = 0;
    // The ending picks the variant, so "TQ==" and "TQ" both decode to "M".
    const int variant = Base64Variant(alphabet, text.ends_with('='));
    // With no end pointer passed, characters left over after the valid part count as an error
    // instead of being ignored.
    if (sodium_base642bin(Out(bytes), bytes.size(), Chars(text), text.size(), nullptr, &size, nullptr, variant) != 0) {
        return std::nullopt;
    }
    bytes.resize(size);
    return bytes;
}

std::string ToHex(std::string_view bytes) {
    std::string text(bytes.size() * 2, '\0');
    sodium_bin2hex(text.data(), text.size() + 1, In(bytes), bytes.size());
    return text;
}

std::optional<std::string> FromHex(std::string_view text) {
    // An odd number of digits is refused: "abc" gets room for one byte, and the call fails on the
    // third digit.
    std::string bytes(text.size() / 2, '\0');
    if (sodium_hex2bin(Out(bytes), bytes.size(), Chars(text), text.size(), nullptr, nullptr, nullptr) != 0) {
        return std::nullopt;
    }
    return bytes;
}

std::string SecureRandomBytes(std::size_t count) {
    RequireSodium();
    std::string bytes(count, '\0');
    randombytes_buf(bytes.data(), count);
    return bytes;
}

bool SecretsEqual(std::string_view a, std::string_view b) {
    // sodium_memcmp reads the same count from both sides, so the sizes have to match before it
    // runs.
    return a.size() == b.size() && sodium_memcmp(In(a), In(b), a.size()) == 0;
}

std::string SealSecretBox(std::string_view key, std::string_view bytes) {
    if (key.size() != SECRET_BOX_KEY_BYTES) throw std::invalid_argument("A secret box key has 32 bytes");
    // A new nonce for each box, so sealing the same bytes twice gives different results. A nonce
    // must not repeat under one key.
    const std::string nonce = SecureRandomBytes(crypto_secretbox_NONCEBYTES);
    std::string sealed(bytes.size() + crypto_secretbox_MACBYTES, '\0');
    crypto_secretbox_easy(Out(sealed), In(bytes), bytes.size(), In(nonce), In(key));
    // The box is a 24-byte nonce, a 16-byte authentication tag and the ciphertext, so 5 bytes
    // become 45. Opening needs the nonce, which is not secret.
    return nonce + sealed;
}

std::optional<std::string> OpenSecretBox(std::string_view key, std::string_view box) {
    RequireSodium();
    if (key.size() != SECRET_BOX_KEY_BYTES) return std::nullopt;
    // An empty message makes the shortest box, 40 bytes. Without this check the unsigned
    // subtraction below could wrap round to a huge size.
    if (box.size() < crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES) return std::nullopt;
    const std::string_view sealed = box.substr(crypto_secretbox_NONCEBYTES);
    std::string bytes(sealed.size() - crypto_secretbox_MACBYTES, '\0');
    // In(box) points at the nonce, the first 24 bytes. The tag is checked as part of this call,
    // and no bytes are returned if it does not match.
    if (crypto_secretbox_open_easy(Out(bytes), In(sealed), sealed.size(), In(box), In(key)) != 0) return std::nullopt;
    return bytes;
}

std::string Ed25519PublicKey(std::string_view privateKey) {
    // The expanded key is 32 private bytes followed by 32 public ones, so the second half is the
    // answer.
    return ExpandEd25519Key(privateKey).substr(ED25519_KEY_BYTES);
}

std::string SignEd25519(std::string_view privateKey, std::string_view message) {
    std::string signature(ED25519_SIGNATURE_BYTES, '\0');
    // The expanded key is a temporary that lives until the whole call is over, so the pointer to
    // it stays valid. The length output is null because the signature's size is fixed.
    crypto_sign_detached(Out(signature), nullptr, In(message), message.size(), In(ExpandEd25519Key(privateKey)));
    return signature;
}

bool VerifyEd25519(std::string_view publicKey, std::string_view message, std::string_view signature) {
    RequireSodium();
    // The sizes come first, and && stops there if one is wrong, as the library would read 32 and
    // 64 bytes regardless.
    return publicKey.size() == ED25519_KEY_BYTES && signature.size() == ED25519_SIGNATURE_BYTES &&
           crypto_sign_verify_detached(In(signature), In(message), message.size(), In(publicKey)) == 0;
}

}  // namespace tandor
