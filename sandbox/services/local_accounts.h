#pragma once

#include <optional>
#include <string>
#include <vector>

#include "sandbox/state/world.h"

namespace tandor::sandbox {

/// A person as the social sign-in and the wallet platform know them. Anyone at this computer may pick any of them.
struct LocalAccount {
    std::string Email() const { return userId + "@sandbox.invalid"; }

    /// The wallet that the wallet platform keeps for this person.
    std::string PlatformAddress() const;

    std::string userId;
    std::string name;
};

/// Makes the seed's accounts on the first run.
void SeedLocalAccounts(World& world);

LocalAccount AddLocalAccount(World& world);
std::vector<LocalAccount> AllLocalAccounts(World& world);

/// Answers 404 for an unknown id.
LocalAccount LocalAccountOf(World& world, const std::string& userId);

std::optional<LocalAccount> LocalAccountOfToken(World& world, TokenKind kind, const std::string& token);

/// Answers 401 for a token that is not of this kind.
LocalAccount RequireToken(World& world, TokenKind kind, const std::string& token);

}  // namespace tandor::sandbox
