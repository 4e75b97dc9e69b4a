#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// Bytes travel as std::string, like the request bodies and files that they come from.
namespace tandor {

enum class Base64Alphabet {
    Standard,  ///< '+' and '/', padded with '='.
    UrlSafe,   ///< '-' and '_', not padded.
};

/// The 32 bytes of the digest.
std::string Sha256(std::string_view bytes);
std::string HmacSha256(std::string_view key, std::string_view bytes);

std::string ToBase64(std::string_view bytes, Base64Alphabet alphabet = Base64Alphabet::Standard);
/// None for a malformed text. Padding is optional in both alphabets.
std::optional<std::string> FromBase64(std::string_view text, Base64Alphabet alphabet = Base64Alphabet::Standard);

/// Two lower-case digits a byte.
std::string ToHex(std::string_view bytes);
std::optional<std::string> FromHex(std::string_view text);

/// Bytes that are fit for keys and tokens.
std::string SecureRandomBytes(std::size_t count);

/// Compares in a time that does not tell where two secrets differ.
bool SecretsEqual(std::string_view a, std::string_view b);

inline constexpr std::size_t SECRET_BOX_KEY_BYTES = 32;

/// Encrypts and authenticates under a key of SECRET_BOX_KEY_BYTES bytes.
std::string SealSecretBox(std::string_view key, std::string_view bytes);
/// None when the key is not the one it was sealed with, or the box was altered.
std::optional<std::string> OpenSecretBox(std::string_view key, std::string_view box);

inline constexpr std::size_t ED25519_KEY_BYTES = 32;
inline constexpr std::size_t ED25519_SIGNATURE_BYTES = 64;

/// A private key is any ED25519_KEY_BYTES secret bytes. These two throw for one of another length.
std::string Ed25519PublicKey(std::string_view privateKey);
std::string SignEd25519(std::string_view privateKey, std::string_view message);
/// False, too, for a key or a signature of the wrong length.
bool VerifyEd25519(std::string_view publicKey, std::string_view message, std::string_view signature);

}  // namespace tandor
