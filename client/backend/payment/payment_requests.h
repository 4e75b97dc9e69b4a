#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/json.h"

namespace tandor {

/// Names a player's payment for an arena, to read it or to have its transaction prepared.
struct GetPaymentRequest {
    std::string playerId;
    std::string walletAddress;
    std::string arenaId;
};
BOOST_DESCRIBE_STRUCT(GetPaymentRequest, (), (playerId, walletAddress, arenaId))

/// Asks the backend to pay from the wallet that it keeps for the player.
struct PayWithTandorWalletRequest : GetPaymentRequest {
    std::string deckId;
    std::vector<std::string> deckSetup;
};
BOOST_DESCRIBE_STRUCT(PayWithTandorWalletRequest, (GetPaymentRequest), (deckId, deckSetup))

/// The payment that the backend has begun.
struct PayWithTandorWalletResponse {
    std::string transactionId;
};
BOOST_DESCRIBE_STRUCT(PayWithTandorWalletResponse, (), (transactionId))

/// Bytes that are written as an array of numbers, and read from that or from a Base64 text.
struct WireBytes {
    std::string bytes;
};

template <>
struct JsonCodec<WireBytes> {
    static void Read(const JsonInput& input, WireBytes& value);
    static Json Write(const WireBytes& value, JsonUnset unset);
};

/// An unsigned transaction in the blockchain's wire form.
struct TxData {
    std::string type;
    WireBytes data;
};
BOOST_DESCRIBE_STRUCT(TxData, (), (type, data))

/// The transaction that the backend has prepared for a browser wallet.
struct TxResponse {
    std::string type;
    std::optional<TxData> txObject;
};
BOOST_DESCRIBE_STRUCT(TxResponse, (), (type, txObject))

/// A signed transaction in the blockchain's wire form.
struct PlaceTXRequestSignedObject {
    WireBytes data;
};
BOOST_DESCRIBE_STRUCT(PlaceTXRequestSignedObject, (), (data))

/// Hands the signed transaction to the backend.
struct PlaceTXRequest : GetPaymentRequest {
    std::string deckId;
    PlaceTXRequestSignedObject signedTxObject;
};
BOOST_DESCRIBE_STRUCT(PlaceTXRequest, (GetPaymentRequest), (deckId, signedTxObject))

}  // namespace tandor
