#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "sandbox/http/fields.h"
#include "sandbox/options.h"
#include "sandbox/state/database.h"

namespace tandor::sandbox {

/// The keys that the sandbox makes on its first run and keeps from then on.
struct Secrets {
    std::string raceKey;
    std::string analyticsGameKey;
    std::string analyticsSecretKey;
    std::string ghostApiKey;
    std::string walletPlatformClientId;
    std::string walletSessionPassword;
    std::string storeSigningKey;
};

/// The values are stored.
enum class TokenKind { Session, SocialId, SocialAuthCode, CloudId, PlatformBearer, PlatformRefresh };

/// All that a handler works on: the stored state, the seed data and the time of the request.
struct World {
    World(const Options& setUp, std::string address);

    /// The seed value at a JSON pointer whose first step is a file of sandbox-data/, such as "/rules/pvpOpen". Its keys
    /// hold no "/" or "~", so none is escaped. Throws JsonError when there is no such value.
    const Json& Seed(const std::string& pointer) const;
    int64_t Rule(const std::string& pointer) const { return IntegerOf(Seed("/rules/" + pointer)); }

    /// The entry of a seed list whose `key` has this value, or null.
    const Json* FindSeed(const std::string& list, const std::string& value, const char* key = "id") const;

    /// 1, 2, 3 and so on, for each name.
    int64_t Count(const std::string& name);

    /// Sixteen hexadecimal digits. Every new state hands out the same ids in the same order, so tests repeat.
    std::string NewId(const std::string& kind);

    /// A token is stored as its digest, so the state holds nothing to sign in with.
    std::string IssueToken(TokenKind kind, const std::string& subject);
    std::optional<std::string> SubjectOf(TokenKind kind, const std::string& token);

    const Options& options;
    std::string url;  ///< Without a "/" at its end.
    Json seed;
    Database db;
    Secrets secrets;
    int64_t now = 0;  ///< Unix seconds; stands still during a request.
};

/// A number below `bound` that looks random, and is the same whenever `cause` is.
int64_t Draw(std::string_view cause, int64_t bound);

/// Letters that are fit for a key.
std::string RandomLetters(size_t count);

/// Throws with the file's name when it is missing or not JSON.
Json LoadJson(const std::string& path);

}  // namespace tandor::sandbox
