/*
 * Writes a transfer between two accounts as bytes and takes the signed form apart again.
 * TransferMessage makes the part to be signed, UnsignedTransaction puts a signature count and an
 * empty signature before it, and SignedMessage expects that same layout back with the signature
 * filled in. MESSAGE_OFFSET ties the last two together, so a change to the layout must reach both.
 */
#include "sandbox/backend/transfer.h"

#include "platform/base/base58.h"
#include "platform/base/crypto.h"

namespace tandor::sandbox {
namespace {

constexpr char ONE_SIGNATURE = 1;
// One count byte and one signature of 64 bytes put the message at offset 65.
constexpr size_t MESSAGE_OFFSET = 1 + ED25519_SIGNATURE_BYTES;
constexpr size_t BLOCK_HASH_BYTES = 32;
constexpr uint32_t TRANSFER_INSTRUCTION = 2;

// Puts the lowest byte first: 258 in 4 bytes becomes 2, 1, 0, 0. Bits beyond the given size are
// dropped.
std::string LittleEndian(uint64_t value, size_t size) {
    std::string bytes;
    for (; bytes.size() < size; value >>= 8) bytes.push_back(static_cast<char>(value));
    return bytes;
}

/// Precedes the items with their number, which takes one byte as long as it is below 128.
std::string Counted(size_t count, const std::string& items) {
    return static_cast<char>(count) + items;
}

}  // namespace

std::string TransferMessage(const std::string& payerAddress, const std::string& payeeAddress, int64_t amount) {
    const std::string signersAndReadOnlyAccounts{1, 0, 1};
    const std::string systemProgram(ED25519_KEY_BYTES, '\0');
    // The order matters, because the instruction names accounts by position: payer 0, payee 1,
    // program 2. An address that is not Base58 makes value() throw.
    const std::string accounts = FromBase58(payerAddress).value() + FromBase58(payeeAddress).value() + systemProgram;

    const char programIndex = 2;
    const std::string payerAndPayeeIndices{0, 1};
    // 4 bytes of instruction number and 8 of amount make 12, which is the count written before the
    // data.
    const std::string data = LittleEndian(TRANSFER_INSTRUCTION, 4) + LittleEndian(amount, 8);
    const std::string instruction = programIndex + Counted(2, payerAndPayeeIndices) + Counted(data.size(), data);

    return signersAndReadOnlyAccounts + Counted(3, accounts) + SecureRandomBytes(BLOCK_HASH_BYTES) +
           Counted(1, instruction);
}

std::string UnsignedTransaction(const std::string& message) {
    return ONE_SIGNATURE + std::string(ED25519_SIGNATURE_BYTES, '\0') + message;
}

std::optional<std::string> SignedMessage(const std::string& transaction, const std::string& signerAddress) {
    // The size is tested first, since the lines after it read the first byte and cut at
    // MESSAGE_OFFSET. Exactly 65 bytes pass with an empty message, which must still be signed.
    if (transaction.size() < MESSAGE_OFFSET || transaction[0] != ONE_SIGNATURE) return std::nullopt;
    std::string message = transaction.substr(MESSAGE_OFFSET);
    const std::string signature = transaction.substr(1, ED25519_SIGNATURE_BYTES);
    if (!VerifyEd25519(FromBase58(signerAddress).value_or(""), message, signature)) return std::nullopt;
    return message;
}

}  // namespace tandor::sandbox
