/*
 * Reads and writes the wire form of a transaction: a count, that many signatures, then the message
 * as all that remains. WireReader takes pieces off the front of the bytes and throws
 * std::invalid_argument when too few are left. Deserialize lets that reach its caller, while
 * TransferAmount walks the message in the same way and takes it to mean that there is no plain
 * transfer.
 */
#include "platform/kits/wallet/wallet_transaction.h"

#include <algorithm>
#include <stdexcept>

#include "platform/base/crypto.h"

namespace tandor {
namespace {

constexpr std::size_t HEADER_BYTES = 3;
constexpr std::size_t BLOCK_HASH_BYTES = 32;
constexpr std::uint64_t TRANSFER_INSTRUCTION = 2;

// A count takes up to three bytes of seven bits, the lowest first. The top bit says that another byte follows.
constexpr unsigned MORE = 0x80;
constexpr int COUNT_BITS = 21;

/// Takes the pieces of the wire form off the front of some bytes.
class WireReader {
public:
    // Keeps a view and no copy, so the bytes must outlive the reader and the pieces taken from it.
    explicit WireReader(std::string_view bytes) : _rest(bytes) {}

    std::string_view Rest() const { return _rest; }

    std::string_view Bytes(std::size_t count) {
        if (count > _rest.size()) throw std::invalid_argument("The transaction is cut short.");
        const std::string_view taken = _rest.substr(0, count);
        _rest.remove_prefix(count);
        return taken;
    }

    std::uint64_t LittleEndian(std::size_t size) {
        std::uint64_t value = 0;
        for (std::size_t i = 0; i < size; ++i)
            value |= std::uint64_t{static_cast<std::uint8_t>(Bytes(1)[0])} << (8 * i);
        return value;
    }

    // The bytes 0x80 0x01 give 0 + (1 << 7) = 128. A third byte with its top bit set throws.
    std::size_t Count() {
        std::size_t count = 0;
        for (int shift = 0; shift < COUNT_BITS; shift += 7) {
            const std::uint64_t byte = LittleEndian(1);
            count |= (byte & ~MORE) << shift;
            if (byte < MORE) return count;
        }
        throw std::invalid_argument("The transaction has a malformed count.");
    }

private:
    std::string_view _rest;
};

std::string WriteCount(std::size_t count) {
    std::string bytes;
    // The cast keeps the low eight bits: 300 gives 0xAC, then 300 >> 7 = 2 gives 0x02. Zero still
    // takes one byte.
    for (; count >= MORE; count >>= 7) bytes += static_cast<char>(count | MORE);
    return bytes + static_cast<char>(count);
}

bool IsBlank(std::string_view bytes) {
    return bytes.find_first_not_of('\0') == std::string_view::npos;
}

}  // namespace

WalletTransaction WalletTransaction::Deserialize(std::string_view bytes) {
    WireReader wire(bytes);
    WalletTransaction transaction;
    for (std::size_t left = wire.Count(); left > 0; --left) {
        transaction.signatures.emplace_back(wire.Bytes(ED25519_SIGNATURE_BYTES));
    }
    transaction.message = wire.Rest();
    if (transaction.message.empty()) throw std::invalid_argument("The transaction has no message.");
    return transaction;
}

std::string WalletTransaction::Serialize() const {
    std::string bytes = WriteCount(signatures.size());
    for (const std::string& signature : signatures) bytes += signature;
    return bytes + message;
}

bool WalletTransaction::HasSignature() const {
    // One signature that is not blank is enough. This tells that somebody signed, not that the
    // signature is valid.
    return !std::ranges::all_of(signatures, IsBlank);
}

std::optional<std::uint64_t> WalletTransaction::TransferAmount() const {
    try {
        WireReader wire(message);
        wire.Bytes(HEADER_BYTES);
        // The keys get a reader of their own, as the program is named further on by its index
        // among them.
        WireReader accounts(wire.Bytes(wire.Count() * ED25519_KEY_BYTES));
        wire.Bytes(BLOCK_HASH_BYTES);
        if (wire.Count() != 1) return std::nullopt;

        // Transfers are the work of the program whose address is all zeros.
        accounts.Bytes(wire.LittleEndian(1) * ED25519_KEY_BYTES);
        // Index 2 has skipped two keys, which leaves the third to be tested. An index past the
        // list throws, and so gives none.
        if (!IsBlank(accounts.Bytes(ED25519_KEY_BYTES))) return std::nullopt;

        wire.Bytes(wire.Count());
        WireReader data(wire.Bytes(wire.Count()));
        // The kind must be read first, since each read moves on: four bytes of kind, then eight of
        // amount.
        return data.LittleEndian(4) == TRANSFER_INSTRUCTION ? std::optional(data.LittleEndian(8)) : std::nullopt;
    } catch (const std::invalid_argument&) {
        return std::nullopt;
    }
}

}  // namespace tandor
