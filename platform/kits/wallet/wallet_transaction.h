#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tandor {

/// A blockchain transaction: a message, and a place for the signature of each of its signers. Texts hold bytes.
struct WalletTransaction {
    /// All zeros until signed.
    std::vector<std::string> signatures;
    std::string message;

    /// From the wire form. Throws std::invalid_argument for one that is cut short.
    static WalletTransaction Deserialize(std::string_view bytes);
    std::string Serialize() const;

    bool HasSignature() const;

    /// What the message moves, if it is one plain transfer.
    std::optional<std::uint64_t> TransferAmount() const;
};

}  // namespace tandor
