/*
 * Checks the byte layout of a wallet transaction, a signature count, 64-byte signatures and then
 * the message, and the JSON forms that carry such bytes.
 */
#include "platform/kits/wallet/wallet_transaction.h"

#include <gtest/gtest.h>

#include "client/backend/payment/payment_requests.h"

namespace tandor {
namespace {

TEST(WalletTransaction, ACountAbove127TakesTwoBytes) {
    // The count is written seven bits at a time, lowest first: 130 leaves 2, marked with 0x80 as
    // 0x82, and then 1.
    const WalletTransaction transaction{std::vector(130, std::string(64, '\0')), "message"};
    const std::string bytes = transaction.Serialize();
    EXPECT_EQ(bytes.substr(0, 2), "\x82\x01");

    const auto read = WalletTransaction::Deserialize(bytes);
    EXPECT_EQ(read.signatures.size(), 130u);
    EXPECT_EQ(read.message, "message");
    EXPECT_FALSE(read.HasSignature());
    EXPECT_FALSE(read.TransferAmount());
}

TEST(WalletTransaction, OneThatIsCutShortOrMiscountedIsRefused) {
    // In turn: no count, a signature one byte short, a signature with no message after it, a count
    // of 2097151 with one byte left, and a count whose bytes never end.
    for (const std::string& bytes : {std::string(), "\x01" + std::string(63, 's'), "\x01" + std::string(64, 's'),
                                     std::string("\xff\xff\x7fs"), std::string(80, '\xff')}) {
        EXPECT_THROW(WalletTransaction::Deserialize(bytes), std::invalid_argument) << bytes.size();
    }
}

TEST(WalletTransaction, ItsBytesAreReadFromNumbersOrBase64AndWrittenAsNumbers) {
    EXPECT_EQ(ReadJson<TxData>(R"({"data":[1,255]})").data.bytes, "\x01\xff");
    EXPECT_EQ(ReadJson<TxData>(R"({"data":"Af8="})").data.bytes, "\x01\xff");
    EXPECT_THROW(ReadJson<TxData>(R"({"data":[256]})"), JsonError);
    EXPECT_THROW(ReadJson<TxData>(R"({"data":"#"})"), JsonError);
    EXPECT_EQ(WriteJson(PlaceTXRequest{{"p", "w", "a"}, "d", {{"\x01\xff"}}}),
              R"({"playerId":"p","walletAddress":"w","arenaId":"a","deckId":"d","signedTxObject":{"data":[1,255]}})");
}

}  // namespace
}  // namespace tandor
