#pragma once

#include <cstdint>
#include <optional>
#include <string>

// A token transfer in the blockchain's wire form: a count of signatures, the signatures, then the message they sign.
namespace tandor::sandbox {

/// No two messages are alike, even for the same transfer. The addresses are in Base58.
std::string TransferMessage(const std::string& payerAddress, const std::string& payeeAddress, int64_t amount);

/// A transaction whose one signature is still all zeros.
std::string UnsignedTransaction(const std::string& message);

/// The transaction's message, provided that this address has signed it.
std::optional<std::string> SignedMessage(const std::string& transaction, const std::string& signerAddress);

}  // namespace tandor::sandbox
